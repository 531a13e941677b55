/*
 * Drives one QML item: plain geometry goes straight to the `QQuickItem`, while what a component
 * declares goes through `field` and `setField`, which check that the property exists. Children are
 * found by walking the items below this one and asking `UiPackages` for the widget of the match.
 * All of it needs `m_item`, so none of it works in a constructor; `onCreated` is the first place
 * for it. Seldom used state is allocated on demand through `rarities()`.
 */
#include "platform/ui/Widget.h"

#include "platform/ui/Loader.h"
#include "platform/ui/UiError.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/internal/ItemTree.h"
#include "platform/ui/internal/Markup.h"
#include "platform/ui/internal/SignalRelay.h"
#include "platform/ui/internal/Stretch.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace orbicard {
namespace {

bool declares(const QObject& object, const char* property)
{
    return object.metaObject()->indexOfProperty(property) >= 0;
}

} // namespace

/// What few widgets need, kept apart so that the thousands in a list stay small.
struct Widget::Rarities {
    Event<> onResized;
    bool isWatchingSize = false;
    Stretch* stretch = nullptr;
};

Widget::Widget() = default;
Widget::~Widget() = default;

Widget* Widget::lookUp(const QString& name) const
{
    QQuickItem* found =
        findBelow(*m_item, [&](QQuickItem& each) { return each.objectName() == name; });
    return found ? &UiRoot::current().packages().widgetOf(*found) : nullptr;
}

// The test needs a widget, so every item that the search visits gets one, not just the match. The
// lookup by name makes one for the match alone.
Widget* Widget::lookUp(bool (*isWanted)(Widget&)) const
{
    const UiPackages& packages = UiRoot::current().packages();
    QQuickItem* found =
        findBelow(*m_item, [&](QQuickItem& each) { return isWanted(packages.widgetOf(each)); });
    return found ? &packages.widgetOf(*found) : nullptr;
}

// Looks the name up again, without a kind, to tell the two failures apart: a button called "ok"
// that was asked for as a `Loader` exists, but is of another kind.
void Widget::failToFind(const QString& name) const
{
    const QQmlContext* context = qmlContext(m_item);
    throw UiError(QString(lookUp(name) ? R"(The child "%1" of "%2" (%3) is of another kind)"
                                       : R"(There is no child "%1" in "%2" (%3))")
                      .arg(name, this->name(), context ? context->baseUrl().path() : QString()));
}

QString Widget::name() const
{
    return m_item->objectName();
}

bool Widget::isVisible() const
{
    // Qt reports an item as invisible when its parent is. Under a visible parent its answer is
    // therefore the widget's own switch; under a hidden one the last `setVisible` counts, or the
    // item's own setting if there was none.
    if (const QQuickItem* group = m_item->parentItem(); !group || group->isVisible())
        return m_item->isVisible();
    return m_switchedTo ? *m_switchedTo : isVisibleInItself(*m_item);
}

void Widget::setVisible(bool visible)
{
    m_switchedTo = visible;
    m_item->setVisible(visible);
}

bool Widget::isOnScreen() const
{
    return m_item->isVisible() && m_item->window();
}

bool Widget::isEnabled() const
{
    return m_item->isEnabled();
}

void Widget::setEnabled(bool enabled)
{
    m_item->setEnabled(enabled);
}

QString Widget::text() const
{
    // `markup` goes first because `text` then holds the converted form; callers get back what they
    // passed to `setText`.
    if (declares(*m_item, "markup"))
        return field("markup").toString();
    return declares(*m_item, "text") ? field("text").toString() : child("title").text();
}

void Widget::setText(const QString& text)
{
    if (!declares(*m_item, "text")) {
        // The child decides in the same way, so a title that has no text itself passes the call on
        // to its own "title". Without such a child, `UiError` is thrown.
        child("title").setText(text);
    } else if (declares(*m_item, "markup")) {
        m_item->setProperty("markup", text);
        m_item->setProperty("text", styledTextOf(text));
    } else {
        m_item->setProperty("text", text);
    }
}

QString Widget::icon() const
{
    return child<Loader>("icon").url();
}

void Widget::setIcon(const QString& url)
{
    child<Loader>("icon").setUrl(url);
}

QPointF Widget::position() const
{
    return m_item->position();
}

void Widget::setPosition(QPointF position)
{
    m_item->setPosition(position);
}

void Widget::setX(double x)
{
    m_item->setX(x);
}

QSizeF Widget::size() const
{
    return m_item->size();
}

void Widget::setSize(QSizeF size)
{
    setWidth(size.width());
    setHeight(size.height());
}

void Widget::setWidth(double width)
{
    m_item->setWidth(width);
}

void Widget::setHeight(double height)
{
    m_item->setHeight(height);
}

QSizeF Widget::scale() const
{
    // Reads `m_rarities` directly, as `rarities()` would allocate it for a mere query.
    const Stretch* stretch = m_rarities ? m_rarities->stretch : nullptr;
    return (stretch ? stretch->factors() : QSizeF(1, 1)) * m_item->scale();
}

void Widget::setScale(QSizeF scale)
{
    const bool isEven = scale.width() == scale.height();
    // One of the two factors is always neutral, so that `scale()` can multiply them: (2, 2) is an
    // item scale of 2 with a stretch of (1, 1), and (2, 0.5) is an item scale of 1 with a stretch
    // of (2, 0.5).
    m_item->setScale(isEven ? scale.width() : 1);
    if (!isEven && !rarities().stretch)
        rarities().stretch = new Stretch(*m_item);
    // A stretch made once is kept and must be reset for an even scale, or the old factors would
    // still apply.
    if (m_rarities && m_rarities->stretch)
        m_rarities->stretch->setFactors(isEven ? QSizeF(1, 1) : scale);
}

QVariant Widget::field(const char* name) const
{
    QVariant value = m_item->property(name);
    // A declared property may hold an invalid value, so only an undeclared one is an error.
    if (!value.isValid() && !declares(*m_item, name))
        throw UiError(QString(R"("%1" has no property "%2")").arg(this->name(), name));
    return value;
}

void Widget::setField(const char* name, const QVariant& value)
{
    // Reading first also rejects unknown names, for which `setProperty` would quietly add a
    // dynamic property.
    if (field(name) != value)
        m_item->setProperty(name, value);
}

Event<>& Widget::onResized()
{
    // Connects on the first call only. Width and height report separately, so a `setSize` that
    // changes both raises the event twice.
    if (!std::exchange(rarities().isWatchingSize, true)) {
        for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
            QObject::connect(m_item, signal, m_item, [this] { m_rarities->onResized.raise(); });
    }
    return m_rarities->onResized;
}

void Widget::listen(const char* signal, std::function<void()> handler)
{
    new SignalRelay(*m_item, signal, std::move(handler));
}

void Widget::invoke(const char* function)
{
    QMetaObject::invokeMethod(m_item, function);
}

Widget::Rarities& Widget::rarities()
{
    if (!m_rarities)
        m_rarities = std::make_unique<Rarities>();
    return *m_rarities;
}

} // namespace orbicard
