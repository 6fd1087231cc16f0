// CellArray: the tile ids of the grid, an int32 array that remembers which parts of it were
// written since it was last asked.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Reads are those of a plain array. Every write, through an element or a whole assignment,
// sets the bit of its block of 32 elements in a change mask (elements from 2,016 on share the
// last bit), so a reader that keeps something derived from the cells, such as the hint scan's
// masks, looks only at the blocks written since its last look instead of comparing every cell.
class CellArray {
public:
    // One writable element: assigning to it writes the cell and notes its block.
    class Ref {
    public:
        Ref& operator=(std::int32_t id) {
            cells->write(index, id);
            return *this;
        }
        Ref& operator=(const Ref& other) { return *this = static_cast<std::int32_t>(other); }
        operator std::int32_t() const { return cells->values[index]; }

    private:
        friend class CellArray;
        Ref(CellArray* c, std::size_t i) : cells(c), index(i) {}
        CellArray* cells;
        std::size_t index;
    };

    CellArray() = default;
    CellArray(const CellArray& other) : values(other.values) {}
    CellArray& operator=(const CellArray& other) {
        values = other.values;
        changed = kEverything;
        return *this;
    }
    CellArray& operator=(std::vector<std::int32_t> cells) {
        values = std::move(cells);
        changed = kEverything;
        return *this;
    }

    std::size_t size() const { return values.size(); }
    bool empty() const { return values.empty(); }
    const std::int32_t* data() const { return values.data(); }
    const std::int32_t* begin() const { return values.data(); }
    const std::int32_t* end() const { return values.data() + values.size(); }
    std::int32_t operator[](std::size_t i) const { return values[i]; }
    Ref operator[](std::size_t i) { return Ref(this, i); }
    operator const std::vector<std::int32_t>&() const { return values; }

    void write(std::size_t i, std::int32_t id) {
        values[i] = id;
        changed |= std::uint64_t{1} << std::min<std::size_t>(i / kBlock, 63);
    }
    void assign(std::size_t n, std::int32_t id) {
        values.assign(n, id);
        changed = kEverything;
    }
    // Let `change` work on the elements as a plain vector (of the same size) for a bulk
    // change such as a shuffle; every block counts as written.
    template <class Change> void rewrite(Change change) {
        change(values);
        changed = kEverything;
    }

    // The blocks written since the last call (bit b: elements 32b to 32b + 31; bit 63: from
    // element 2,016 to the end), and forget them. Every block counts as written at first.
    std::uint64_t takeChanges() { return std::exchange(changed, 0); }
    static constexpr std::size_t kBlock = 32;

    friend bool operator==(const CellArray& a, const CellArray& b) { return a.values == b.values; }
    friend bool operator==(const CellArray& a, const std::vector<std::int32_t>& b) {
        return a.values == b;
    }

private:
    static constexpr std::uint64_t kEverything = ~std::uint64_t{0};
    std::vector<std::int32_t> values;
    std::uint64_t changed = kEverything;
};
