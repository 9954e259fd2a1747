#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <SQLiteCpp/SQLiteCpp.h>

namespace ostrevan::server {

/// The backend's tables in one SQLite file. Values reach SQL only as parameters of prepared statements.
/// One thread at a time.
class Database {
public:
    /// The rows of one query, good until the same SQL runs again.
    class Rows {
    public:
        explicit Rows(SQLite::Statement& statement) : _statement(statement) {}
        Rows(const Rows&) = delete;
        Rows& operator=(const Rows&) = delete;
        ~Rows() { _statement.tryReset(); }

        bool next() { return _statement.executeStep(); }
        SQLite::Column operator[](int column) const { return _statement.getColumn(column); }

    private:
        SQLite::Statement& _statement;
    };

    /// Makes the file, readable by its owner alone, and the tables if they are not there.
    explicit Database(const std::string& path);

    /// Runs `work` as one transaction, which is on the disk when this returns and undone when it throws.
    void transact(const std::function<void()>& work);

    template <typename... Values>
    Rows query(const char* sql, const Values&... values) {
        return Rows(bound(sql, values...));
    }

    /// Answers with the number of rows changed.
    template <typename... Values>
    int execute(const char* sql, const Values&... values) {
        return bound(sql, values...).exec();
    }

    std::int64_t lastInsertedId() const { return _connection.getLastInsertRowid(); }

private:
    template <typename... Values>
    SQLite::Statement& bound(const char* sql, const Values&... values) {
        SQLite::Statement& statement = prepared(sql);
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, values), ...);
        return statement;
    }
    SQLite::Statement& prepared(const char* sql);

    SQLite::Database _connection;
    std::map<const char*, SQLite::Statement> _statements;  // by the address of their literal
};

}  // namespace ostrevan::server
