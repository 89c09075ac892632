#pragma once
// The values a motor file is computed from, read from one record: a missing value or a
// zero divisor refuses the file with a message that names the column.

#include "motor_database_editor/database/Recordset.h"

#include <QString>

namespace kandor {

// A motor file that cannot be made; its text is the message the user sees.
struct FileRefusal {
    QString message;
};

class RecordValues {
public:
    // prefix starts every refusal, e.g. "Unable to Generate Blob. ".
    RecordValues(const Recordset& rs, const QString& prefix) : m_rs(rs), m_prefix(prefix) {}

    [[noreturn]] void Refuse(const QString& what) const { throw FileRefusal{m_prefix + what}; }

    double Number(const char* column) const
    {
        const QVariant value = m_rs.Value(column);
        if (value.isNull())
            Refuse(QLatin1String(column) + QStringLiteral(" has no value."));
        return value.toDouble();
    }
    double Divisor(const char* column) const
    {
        const double value = Number(column);
        if (value == 0)
            Refuse(QLatin1String(column) + QStringLiteral(" must not be 0."));
        return value;
    }
    QString Text(const char* column) const { return m_rs.Text(column); }
    bool Flag(const char* column) const
    {
        const QVariant value = m_rs.Value(column);
        return !value.isNull() && value.toLongLong() != 0;
    }
    bool Is(const char* column, int wanted) const
    {
        const QVariant value = m_rs.Value(column);
        return !value.isNull() && value.toLongLong() == wanted;
    }

private:
    const Recordset& m_rs;
    QString m_prefix;
};

} // namespace kandor
