#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>

namespace Zarvel::Test {

// The end of a task: its value, or the exception it threw. QCoro::waitFor alone would never
// return from a task that throws.
template <typename T> struct Outcome
{
    std::optional<T> value;
    std::exception_ptr error;

    // A copy of the thrown exception when it is an E.
    template <typename E> std::optional<E> errorAs() const
    {
        if (!error)
            return std::nullopt;
        try {
            std::rethrow_exception(error);
        } catch (const E &e) {
            return e;
        } catch (...) {
        }
        return std::nullopt;
    }
};

template <typename T> QCoro::Task<Outcome<T>> settle(QCoro::Task<T> task)
{
    Outcome<T> outcome;
    try {
        outcome.value = co_await std::move(task);
    } catch (...) {
        outcome.error = std::current_exception();
    }
    co_return outcome;
}

// Runs the event loop until the task ends.
template <typename T> Outcome<T> outcomeOf(QCoro::Task<T> task)
{
    return QCoro::waitFor(settle(std::move(task)));
}

} // namespace Zarvel::Test
