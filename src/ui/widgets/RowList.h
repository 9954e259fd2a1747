#pragma once

#include "platform/runtime/Runtime.h"
#include "ui/widgets/ListRow.h"

#include <memory>
#include <vector>

namespace ostrevan {

/// Owns the rows of a list in order, and stacks them. A row that is removed from inside one of its own handlers lasts
/// until the event is over.
template <class Row>
class RowList {
public:
    /// `top` is the place of the first row in the holder.
    explicit RowList(double top = 0, double pitch = ListRow::PITCH) : _top(top), _pitch(pitch) {}

    /// Makes a row, and puts it into `holder` below the others.
    template <class... Args>
    Row& add(Sprite& holder, Args&&... args) {
        auto row = std::make_shared<Row>(std::forward<Args>(args)...);
        holder.addChild(row->display())->setY(bottom());
        return *_rows.emplace_back(std::move(row));
    }

    /// Disposes the row; those below it close up.
    void remove(Row& row) {
        std::erase_if(_rows, [&](const std::shared_ptr<Row>& held) { return held.get() == &row && release(held); });
        layOut();
    }

    /// Moves the first row to `top`, and the others with it.
    void setTop(double top) {
        _top = top;
        layOut();
    }

    void clear() {
        for (const auto& row : std::exchange(_rows, {}))
            release(row);
    }

    double slotY(std::size_t index) const { return _top + static_cast<double>(index) * _pitch; }
    /// Where the next row would go.
    double bottom() const { return slotY(_rows.size()); }

    std::size_t size() const { return _rows.size(); }
    bool empty() const { return _rows.empty(); }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

private:
    void layOut() {
        for (std::size_t i = 0; i < _rows.size(); ++i)
            _rows[i]->setY(slotY(i));
    }

    static bool release(const std::shared_ptr<Row>& row) {
        Runtime::current().deferDestruction(row);
        row->dispose();
        return true;
    }

    double _top;
    double _pitch;
    std::vector<std::shared_ptr<Row>> _rows;
};

}  // namespace ostrevan
