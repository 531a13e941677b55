#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace orbicard {

class Loader;
class Widget;

/// The loaded UI packages, and the classes that stand for their components.
///
/// A package is an embedded folder. "ui://Package/Item" is the file "Item" in it, with the ending
/// of its kind: .qml for a component, .svg, .png or .jpg for a picture, .wav for a sound.
class UiPackages {
public:
    enum class Kind { Component, Picture, Sound };

    explicit UiPackages(QQmlEngine& engine);
    ~UiPackages();

    /// Makes the folder at `path`, such as "UI/PublicPackage", known by its last name. It is cheap:
    /// components are compiled on first use. A package that is missing fails when it is used.
    void load(const QString& path);
    [[nodiscard]] bool isLoaded(const QString& name) const { return m_folders.contains(name); }

    [[nodiscard]] static bool isAddress(const QString& url);

    /// The file behind a "ui://" address, readable with `QFile`; empty when there is none.
    [[nodiscard]] QString fileOf(const QString& url, Kind kind) const;

    /// Every loader looked up from now on is a `Class`.
    template <class Class>
    void setLoaderClass()
    {
        m_makeLoader = [] { return std::unique_ptr<Widget>(std::make_unique<Class>()); };
    }

    /// Every component made from `url` from now on is a `Class`, which derives from `Widget`.
    template <class Class>
    void setComponentClass(const QString& url)
    {
        m_classes[url] = [] { return std::unique_ptr<Widget>(std::make_unique<Class>()); };
    }

    /// Builds the component at `url` inside `parent`, which owns it. Throws `UiError`.
    Widget& create(const QString& url, QQuickItem& parent);

    /// The widget that stands for `item`, made on first use.
    [[nodiscard]] Widget& widgetOf(QQuickItem& item) const;

private:
    using Factory = std::function<std::unique_ptr<Widget>()>;

    QQmlEngine& m_engine;
    QHash<QString, QString> m_folders;
    QHash<QString, Factory> m_classes;
    Factory m_makeLoader;
    mutable QHash<QString, QString> m_pictureFiles;
};

} // namespace orbicard
