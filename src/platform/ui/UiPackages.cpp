#include "platform/ui/UiPackages.h"

#include "platform/ui/Button.h"
#include "platform/ui/Controller.h"
#include "platform/ui/List.h"
#include "platform/ui/Loader.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Transition.h"
#include "platform/ui/UiError.h"
#include "platform/ui/internal/WidgetHolder.h"
#include "platform/ui/quick/Blocker.h"
#include "platform/ui/quick/PageSwitch.h"
#include "platform/ui/quick/Picture.h"
#include "platform/ui/quick/PressArea.h"
#include "platform/ui/quick/SceneSlot.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>

#include <mutex>

namespace orbicard {
namespace {

constexpr QStringView scheme = u"ui://";

void registerItemTypes()
{
    constexpr const char* module = "Orbicard";
    qmlRegisterType<Blocker>(module, 1, 0, "Blocker");
    qmlRegisterType<PageSwitch>(module, 1, 0, "Controller");
    qmlRegisterType<Picture>(module, 1, 0, "Picture");
    qmlRegisterType<PressArea>(module, 1, 0, "PressArea");
    qmlRegisterType<SceneSlot>(module, 1, 0, "SceneSlot");
}

QStringList endingsOf(UiPackages::Kind kind)
{
    switch (kind) {
    case UiPackages::Kind::Component:
        return {".qml"};
    case UiPackages::Kind::Picture:
        // The order is the precedence: where a package has both Item.svg and Item.png, the .svg is
        // used.
        return {".svg", ".png", ".jpg"};
    case UiPackages::Kind::Sound:
        return {".wav"};
    }
    return {};
}

/// Controls written in QML say what they are in their property `widgetRole`.
std::unique_ptr<Widget> widgetForRole(const QString& role)
{
    if (role == u"List")
        return std::make_unique<List>();
    if (role == u"Transition")
        return std::make_unique<Transition>();
    if (role == u"TextInput")
        return std::make_unique<TextInput>();
    if (role == u"ProgressBar")
        return std::make_unique<ProgressBar>();
    if (role == u"Slider")
        return std::make_unique<Slider>();
    return std::make_unique<Widget>();
}

/// Qt's own text item guesses whether a text is HTML, and code's texts come from outside.
void forbidGuessingFormat(QQuickItem& item)
{
    // A format that the package chose itself, such as `Text.StyledText`, is kept.
    if (item.inherits("QQuickText") && item.property("textFormat").toInt() == Qt::AutoText)
        item.setProperty("textFormat", Qt::PlainText);
}

} // namespace

UiPackages::UiPackages(QQmlEngine& engine) : m_engine(engine)
{
    static std::once_flag once;
    // QML types are registered for the whole process, not per engine, so a second `UiPackages`
    // must not repeat it.
    std::call_once(once, registerItemTypes);
    m_engine.addImportPath("qrc:/UI");
    setLoaderClass<Loader>();
}

UiPackages::~UiPackages() = default;

void UiPackages::load(const QString& path)
{
    // "UI/PublicPackage" is stored as "PublicPackage" with the folder ":/UI/PublicPackage/";
    // `fileOf` relies on the closing slash.
    m_folders.insert(path.section('/', -1), ":/" + path + '/');
}

bool UiPackages::isAddress(const QString& url)
{
    return url.startsWith(scheme);
}

QString UiPackages::fileOf(const QString& url, Kind kind) const
{
    // A list asks for its placeholder once an item.
    if (const auto known = m_pictureFiles.constFind(url);
        kind == Kind::Picture && known != m_pictureFiles.cend())
        return *known;

    const QStringList names = url.mid(scheme.size()).split('/');
    if (!isAddress(url) || names.size() != 2 || !isLoaded(names[0]))
        return {};
    for (const QString& ending : endingsOf(kind)) {
        if (QString file = m_folders[names[0]] + names[1] + ending; QFile::exists(file)) {
            // Only hits are remembered, so a picture that was not found is searched for again, for
            // instance after its package is loaded.
            if (kind == Kind::Picture)
                m_pictureFiles.insert(url, file);
            return file;
        }
    }
    return {};
}

Widget& UiPackages::create(const QString& url, QQuickItem& parent)
{
    const QString file = fileOf(url, Kind::Component);
    if (file.isEmpty())
        throw UiError("No loaded package has the component " + url);

    // The file starts with ":/", so the prefix makes it a "qrc:/" URL, which the QML engine can
    // load.
    QQmlComponent component(&m_engine, QUrl("qrc" + file));
    // Creation is split so that the item has its parent before `completeCreate` evaluates its
    // bindings and runs `Component.onCompleted`. Until then `made` owns the object and deletes it
    // if it turns out to be no item.
    std::unique_ptr<QObject> made(
        component.isReady() ? component.beginCreate(m_engine.rootContext()) : nullptr);
    auto* item = qobject_cast<QQuickItem*>(made.get());
    if (!item)
        throw UiError("Cannot build " + url + ": " + component.errorString());
    // The QObject parent owns the item; the parent item set next makes it part of the scene.
    made.release()->setParent(&parent);
    item->setParentItem(&parent);
    component.completeCreate();
    if (item->objectName().isEmpty())
        item->setObjectName(url.section('/', -1));

    // An address without a class of its own yields an empty factory, and `widgetOf` chooses.
    const Factory makeWidget = m_classes.value(url);
    return makeWidget ? WidgetHolder::attach(makeWidget(), *item) : widgetOf(*item);
}

Widget& UiPackages::widgetOf(QQuickItem& item) const
{
    if (Widget* known = WidgetHolder::widgetOf(item))
        return *known;
    if (qobject_cast<PressArea*>(&item))
        return WidgetHolder::attach(std::make_unique<Button>(), item);
    if (qobject_cast<Picture*>(&item))
        return WidgetHolder::attach(m_makeLoader(), item);
    if (qobject_cast<PageSwitch*>(&item))
        return WidgetHolder::attach(std::make_unique<Controller>(), item);
    forbidGuessingFormat(item);
    return WidgetHolder::attach(widgetForRole(item.property("widgetRole").toString()), item);
}

} // namespace orbicard
