#pragma once

#include "platform/core/Event.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <any>
#include <functional>
#include <memory>
#include <optional>

class QObject;
class QQuickItem;
class QVariant;

namespace orbicard {

/// The handle through which code drives one item of a UI package: a group, a text, or, as one of
/// the derived classes, a control.
///
/// A widget is made when its item is first looked up, and the item owns it: references stay valid
/// for as long as the window's content exists. Lengths are UI units. Main thread only.
class Widget : public Tracked {
public:
    Widget();
    virtual ~Widget();

    /// The descendant called `name`. The search goes through groups and components, nearest
    /// first, but not into buttons, lists and components marked `sealed`.
    /// Throws `UiError` when there is none, or when it is not a `Kind`.
    template <class Kind = Widget>
    [[nodiscard]] Kind& child(const QString& name) const
    {
        if (auto* found = findChild<Kind>(name))
            return *found;
        failToFind(name);
    }

    /// As `child`, but null when there is no such child.
    template <class Kind = Widget>
    [[nodiscard]] Kind* findChild(const QString& name) const
    {
        return dynamic_cast<Kind*>(lookUp(name));
    }

    /// The nearest `Kind` below this widget, whatever its name; null when there is none.
    template <class Kind>
    [[nodiscard]] Kind* firstChild() const
    {
        return static_cast<Kind*>(
            lookUp([](Widget& each) { return dynamic_cast<Kind*>(&each) != nullptr; }));
    }

    [[nodiscard]] QString name() const;

    /// The widget's own switch, whatever the groups around it are set to.
    [[nodiscard]] bool isVisible() const;
    void setVisible(bool visible);

    /// It is visible, and so is everything around it, up to a window that is shown.
    [[nodiscard]] bool isOnScreen() const;

    /// A disabled widget looks it and takes no input.
    [[nodiscard]] bool isEnabled() const;
    void setEnabled(bool enabled);

    /// The text of a label or input; for anything else, of its child "title". Text is shown as
    /// it stands, except by a `MarkupLabel`, which reads "[color=#RRGGBB]…[/color]".
    [[nodiscard]] QString text() const;
    void setText(const QString& text);

    /// The address shown by the child "icon", which is a `Loader`.
    [[nodiscard]] QString icon() const;
    void setIcon(const QString& url);

    /// The top left corner within the parent, before scaling.
    [[nodiscard]] QPointF position() const;
    void setPosition(QPointF position);
    [[nodiscard]] double x() const { return position().x(); }
    void setX(double x);

    /// A wrapping label's height follows its text at once, also while it is hidden.
    [[nodiscard]] QSizeF size() const;
    void setSize(QSizeF size);
    [[nodiscard]] double width() const { return size().width(); }
    [[nodiscard]] double height() const { return size().height(); }
    void setWidth(double width);
    void setHeight(double height);

    /// The size that the package gave it.
    [[nodiscard]] QSizeF designSize() const { return m_designSize; }

    /// Scale on the two axes, about the centre.
    [[nodiscard]] QSizeF scale() const;
    void setScale(QSizeF scale);
    void setScale(double scale) { setScale({scale, scale}); }

    /// A property that the component declares, such as a number that its text is made from.
    /// Throws `UiError` when it declares none of that name.
    [[nodiscard]] QVariant field(const char* name) const;
    void setField(const char* name, const QVariant& value);

    [[nodiscard]] Event<>& onResized();

    /// Whatever the widget's user wants to keep with it; it stays when a list reuses an item.
    std::any userData;

    /// For the UI layer and its tests.
    [[nodiscard]] QQuickItem& item() const { return *m_item; }

protected:
    /// The widget has its item, so a derived class can look up its children.
    virtual void onCreated() {}

    /// The item is going away and must not be used any more.
    virtual void onDestroyed() {}

    /// Calls `handler` whenever the item emits `signal`, given as "name(types)".
    void listen(const char* signal, std::function<void()> handler);

    /// Calls a function of the item's QML component.
    void invoke(const char* function);

private:
    friend class WidgetHolder;
    struct Rarities;

    [[nodiscard]] Widget* lookUp(const QString& name) const;
    [[nodiscard]] Widget* lookUp(bool (*isWanted)(Widget&)) const;
    [[noreturn]] void failToFind(const QString& name) const;
    [[nodiscard]] Rarities& rarities();

    QQuickItem* m_item = nullptr;
    QSizeF m_designSize;
    std::optional<bool> m_switchedTo;
    std::unique_ptr<Rarities> m_rarities;
};

} // namespace orbicard
