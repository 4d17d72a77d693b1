/*
 * Builds an item tree from QML, puts it scaled into a window, and drives it with mouse and keys.
 * Both ways of showing end in present(), and lookups by name start at the window's content item,
 * so something has to be shown before they find it. Points are given in an item's own pixels;
 * mapToScene() applies the scale on the way to the window.
 */
#include "Stage.h"

#include "skin/Skin.h"

#include <QQmlComponent>
#include <QTest>

namespace pavilo::test {
namespace {

// Searches depth first along the visual children, starting with the item itself. With duplicate
// names the first match wins.
QQuickItem* findBelow(QQuickItem* item, const char* name)
{
    if (item->objectName() == QLatin1String(name))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findBelow(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

Stage::Stage()
{
    installSkin(engine);
    // Connected before anything is loaded, so warnings from loading count too. The expected text
    // is read when a warning comes, so a test can set it after construction.
    QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) {
            if (!expectedWarning || !warning.description().contains(QLatin1String(expectedWarning)))
                ADD_FAILURE() << warning.toString().toStdString();
        }
    });
}

void Stage::show(const QByteArray& children)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick; import Pavilo.Skin; Item { width: 1080; height: 1920\n" + children + "}",
                      QUrl("qrc:/Stage.qml"));
    present(component);
}

void Stage::showFile(const QString& path)
{
    QQmlComponent component(&engine, path);
    present(component);
}

void Stage::present(QQmlComponent& component)
{
    m_root.reset(qobject_cast<QQuickItem*>(component.create()));
    // Null if the QML has errors or its root is not a visual item.
    if (!m_root)
        throw std::runtime_error(component.errorString().toStdString());

    // The default origin is the centre: 1080 shrunk to 486 would then start 297 pixels in from the
    // left instead of at the edge.
    m_root->setTransformOrigin(QQuickItem::TopLeft);
    m_root->setScale(scale);
    // This sets the visual parent only; m_root remains the owner.
    m_root->setParentItem(window.contentItem());
    window.resize((m_root->size() * scale).toSize());
    window.show();
    window.requestActivate();
    ASSERT_EVENTUALLY(window.isExposed() && window.isActive());
}

QQuickItem* Stage::find(const char* name) const
{
    return findBelow(window.contentItem(), name);
}

QVariant Stage::get(const char* name, const char* property) const
{
    const QQuickItem* item = find(name);
    // A missing item gives an invalid value, so a comparison fails or a wait goes on, while
    // centre() throws.
    return item ? item->property(property) : QVariant();
}

QPoint Stage::centre(const char* name) const
{
    const QQuickItem* item = find(name);
    if (!item)
        throw std::runtime_error(std::string("no item named ") + name);
    return item->mapToScene(QRectF({}, item->size()).center()).toPoint();
}

void Stage::click(const char* name)
{
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre(name));
    // Lets work that the click has queued run before the test goes on.
    processEvents();
}

void Stage::type(const QByteArray& keys)
{
    for (const char key : keys)
        QTest::keyClick(&window, key);
}

QColor Stage::colorAt(const char* name, QPointF point)
{
    return window.grabWindow().pixelColor(find(name)->mapToScene(point).toPoint());
}

} // namespace pavilo::test
