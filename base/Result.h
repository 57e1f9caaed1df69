#pragma once

// The outcome of an operation below the components: either its value or a
// Failure that names the file (or folder, or socket) concerned and the reason.
//
// The layers that touch files, locks and sockets return a Result instead of
// throwing, so that their callers decide what a failure means: a component
// turns it into the Error of the family in Error.h with the exact message the
// user sees ("Cannot open file NAME (reason)" and the like), a check that
// fails quietly falls back to a default. Result only carries the failure; it
// builds no user-visible message of its own beyond Failure::text(), shows
// nothing and throws nothing. Outcomes that are not failures (a value that is
// absent, a job the user stopped, a request the other side refused) are not
// Results: they keep types of their own.
//
// Result<T> holds a T or a Failure, Result<void> only tells success from
// failure. Both are [[nodiscard]], moved as cheaply as what they hold, and
// convert implicitly from a value (or, for Result<void>, from nothing: `return
// {};`) and from a Failure, so a function simply returns either. Asking a
// failed Result for its value, or a successful one for its failure, is a
// programming error that ends the program at once rather than reading
// garbage.

#include <QString>
#include <QtGlobal>

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

struct Failure
{
    // The file or folder the failure concerns; empty when there is none.
    QString path;
    // What went wrong, usually the system's own words.
    QString reason;

    // "<path>: <reason>", or the reason alone when there is no path.
    QString text() const { return path.isEmpty() ? reason : path + QStringLiteral(": ") + reason; }

    friend bool operator==(const Failure &, const Failure &) = default;
};

namespace resultdetail {
[[noreturn]] inline void misuse(const char *what) { qFatal("Result: %s", what); }
} // namespace resultdetail

template <typename T>
class [[nodiscard]] Result
{
    static_assert(!std::is_reference_v<T>, "a Result holds its value");
    static_assert(!std::is_same_v<std::remove_cv_t<T>, Failure>, "a Result's value is not a Failure");

public:
    using value_type = T;

    Result(const T &value)
        : m_state(std::in_place_index<0>, value)
    {}
    Result(T &&value)
        : m_state(std::in_place_index<0>, std::move(value))
    {}
    Result(Failure failure)
        : m_state(std::in_place_index<1>, std::move(failure))
    {}

    bool has_value() const noexcept { return m_state.index() == 0; }
    explicit operator bool() const noexcept { return has_value(); }

    T &value() & { return *valuePointer(); }
    const T &value() const & { return *valuePointer(); }
    T &&value() && { return std::move(*valuePointer()); }

    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }
    T &&operator*() && { return std::move(*valuePointer()); }
    T *operator->() { return valuePointer(); }
    const T *operator->() const { return valuePointer(); }

    // The value, or `fallback` when this is a failure.
    template <typename U>
    T value_or(U &&fallback) const &
    {
        return has_value() ? value() : static_cast<T>(std::forward<U>(fallback));
    }

    const Failure &error() const
    {
        const Failure *failure = std::get_if<1>(&m_state);
        if (!failure)
            resultdetail::misuse("the failure of a success was asked for");
        return *failure;
    }

private:
    T *valuePointer()
    {
        T *value = std::get_if<0>(&m_state);
        if (!value)
            resultdetail::misuse("the value of a failure was asked for");
        return value;
    }
    const T *valuePointer() const
    {
        const T *value = std::get_if<0>(&m_state);
        if (!value)
            resultdetail::misuse("the value of a failure was asked for");
        return value;
    }

    std::variant<T, Failure> m_state;
};

template <>
class [[nodiscard]] Result<void>
{
public:
    using value_type = void;

    // Success.
    Result() = default;
    Result(Failure failure)
        : m_failure(std::move(failure))
    {}

    bool has_value() const noexcept { return !m_failure; }
    explicit operator bool() const noexcept { return has_value(); }

    const Failure &error() const
    {
        if (!m_failure)
            resultdetail::misuse("the failure of a success was asked for");
        return *m_failure;
    }

private:
    std::optional<Failure> m_failure;
};
