/*
 * Lets a widget carry an accessibility role as a dynamic property, which a factory installed in Qt
 * reads when an interface for that widget is requested. setRole() stores the role and installs the
 * factory on its first call. The factory answers only for widgets with the property, giving
 * buttons marked as page tabs the PageTab interface and others a plain one with the stored role.
 */
#include "accessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

namespace Zarvel::Accessible {

namespace {
constexpr auto roleProperty = "zarvelAccessibleRole";

// A checkable button shown as one tab of a tab list.
class PageTab : public QAccessibleWidget
{
public:
    explicit PageTab(QAbstractButton *button) : QAccessibleWidget(button, QAccessible::PageTab) {}

    QString text(QAccessible::Text t) const override
    {
        // An explicit accessible name wins; without one the button's caption names the tab.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = button()->isChecked();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    // Exactly what a click does, so the page follows the tab.
    void doAction(const QString &action) override
    {
        // A press on a disabled tab is dropped here and does not reach the base class.
        if (action == pressAction()) {
            if (button()->isEnabled())
                button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because the constructor accepts nothing but a QAbstractButton.
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

QAccessibleInterface *interfaceFor(const QString &, QObject *object)
{
    // A null result leaves the object to Qt's other factories, so widgets without a role keep
    // their usual interface.
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(roleProperty);
    if (!role.isValid())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    const auto kind = QAccessible::Role(role.toInt());
    // The PageTab role on something that isn't a button falls through to the plain interface,
    // which has no checked state or click to offer.
    if (auto *button = qobject_cast<QAbstractButton *>(widget); button && kind == QAccessible::PageTab)
        return new PageTab(button);
    return new QAccessibleWidget(widget, kind);
}
} // namespace

void setRole(QWidget *widget, QAccessible::Role role)
{
    // The static's initialiser runs once, so the factory is installed a single time however many
    // widgets get a role.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(roleProperty, int(role));
}

} // namespace Zarvel::Accessible
