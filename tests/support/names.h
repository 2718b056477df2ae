#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace parta::test {

// Names and texts written as UTF-8 literals, for the rows of a test table.
inline QStringList names(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *name : list)
        result.append(QString::fromUtf8(name));
    return result;
}

} // namespace parta::test
