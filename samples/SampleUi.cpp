/*
 * Gives the sample screens shared helpers for building a window, finding a widget's request and
 * formatting numbers.
 */
#include "samples/SampleUi.h"

#include "platform/ui/UiRoot.h"

#include <QLocale>

namespace orbicard::samples {

void buildScreen(Window& window, const QString& component)
{
    for (const char* path : {"UI/PublicPackage", "UI/app"})
        UiRoot::current().packages().load(path);
    window.setContent("app", component);
    window.fillRoot();
}

RequestPtr requestOf(const Widget& widget)
{
    // The pointer form of `any_cast` yields null, without throwing, when the user data is empty or
    // of another type.
    const auto* request = std::any_cast<RequestPtr>(&widget.userData);
    return request ? *request : nullptr;
}

QString twoDecimals(double value)
{
    return QLocale(QLocale::English).toString(value, 'f', 2);
}

} // namespace orbicard::samples
