/*
 * Reads and selects pages through the fields of the underlying item. Both setters check against
 * `pages` first and write only `index`, so a failed call leaves the selection as it was.
 */
#include "platform/ui/Controller.h"

#include "platform/ui/UiError.h"

#include <QStringList>
#include <QVariant>

namespace orbicard {

QString Controller::page() const
{
    return field("page").toString();
}

void Controller::setPage(const QString& page)
{
    // Names are matched exactly: with pages "a", "b" and "c", "b" gives index 1 and an unknown
    // name gives -1.
    const qsizetype index = field("pages").toStringList().indexOf(page);
    if (index < 0)
        throw UiError(QString(R"(The controller "%1" has no page "%2")").arg(name(), page));
    setField("index", int(index));
}

int Controller::index() const
{
    return field("index").toInt();
}

void Controller::setIndex(int index)
{
    if (index < 0 || index >= field("pages").toStringList().size())
        throw UiError(QString(R"(The controller "%1" has no page %2)").arg(name()).arg(index));
    setField("index", index);
}

} // namespace orbicard
