#pragma once
// A control array: N controls of one kind sharing a name, indexed 0..N-1 as the windows
// number them.
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/form.h"

namespace vantor {

template <class T, int N>
class ControlArray {
public:
    ControlArray(platform::Form* owner, const std::string& name) {
        for (int i = 0; i < N; ++i)
            items_[static_cast<size_t>(i)] = std::make_unique<T>(owner, name, i);
    }
    T& operator[](int i) const {
        if (i < 0 || i >= N) throw std::out_of_range("control index " + std::to_string(i));
        return *items_[static_cast<size_t>(i)];
    }
    T& operator()(int i) const { return (*this)[i]; }
    static constexpr int Count() { return N; }

private:
    std::array<std::unique_ptr<T>, N> items_;
};

}  // namespace vantor
