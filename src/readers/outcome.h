// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace readers {

// A read's result: a value, or the message that says why there is none.
template<typename T>
class Outcome {
public:
    Outcome(T value) : value_(std::move(value)) {}
    static Outcome failure(QString message)
    {
        Outcome outcome;
        outcome.error_ = std::move(message);
        return outcome;
    }

    bool ok() const { return value_.has_value(); }
    // Only for an outcome that is ok(): ask first.
    const T &value() const &
    {
        Q_ASSERT_X(ok(), "Outcome::value", "a failed read has no value");
        return *value_;
    }
    T &&value() &&
    {
        Q_ASSERT_X(ok(), "Outcome::value", "a failed read has no value");
        return std::move(*value_);
    }
    const QString &error() const { return error_; }

private:
    Outcome() = default;
    std::optional<T> value_;
    QString error_;
};

} // namespace readers
