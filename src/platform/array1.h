#pragma once
// 1-based arrays as the game's tables use them: element 0 exists and stays unused, and an
// index outside 0..N throws instead of touching memory it does not own.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace vantor {

[[noreturn]] inline void FailIndex(long long index, long long size) {
    throw std::out_of_range("index " + std::to_string(index) + " outside 0.." +
                            std::to_string(size));
}

template <class T, int N>
class Array1 {
public:
    static constexpr int kSize = N;  // highest valid index

    T& operator[](long long i) {
        if (i < 0 || i > N) FailIndex(i, N);
        return data_[static_cast<size_t>(i)];
    }
    const T& operator[](long long i) const {
        if (i < 0 || i > N) FailIndex(i, N);
        return data_[static_cast<size_t>(i)];
    }
    T& operator()(long long i) { return (*this)[i]; }
    const T& operator()(long long i) const { return (*this)[i]; }

    void Fill(const T& value) { data_.fill(value); }
    auto begin() { return data_.begin() + 1; }
    auto end() { return data_.end(); }
    auto begin() const { return data_.begin() + 1; }
    auto end() const { return data_.end(); }
    bool operator==(const Array1&) const = default;

private:
    std::array<T, N + 1> data_{};
};

// Two-dimensional 1-based table, e.g. saved deck (1..3, 1..40).
template <class T, int N, int M>
class Array2 {
public:
    T& operator()(long long i, long long j) { return rows_[i][j]; }
    const T& operator()(long long i, long long j) const { return rows_[i][j]; }
    Array1<T, M>& operator[](long long i) { return rows_[i]; }
    const Array1<T, M>& operator[](long long i) const { return rows_[i]; }
    bool operator==(const Array2&) const = default;

private:
    Array1<Array1<T, M>, N> rows_{};
};

}  // namespace vantor
