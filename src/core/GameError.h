#pragma once

#include <stdexcept>
#include <string>

namespace ostrevan {

/// A broken rule or unusable data: a message and a number that tells errors of one kind apart.
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& message = {}, int id = 0) : std::runtime_error(message), _id(id) {}

    int id() const { return _id; }

private:
    int _id;
};

/// A saved document does not have the shape of its model.
class ModelException : public GameError {
    using GameError::GameError;
};

/// A tree path leads to nothing.
class ModelPathException : public GameError {
    using GameError::GameError;
};

/// The static data lacks a table.
class StaticDataException : public GameError {
    using GameError::GameError;
};

}  // namespace ostrevan
