/*
 * Works out whether the appearance is light or dark and tells observers when that changes. One
 * shared Appearance combines the override with the application palette; a new override and a
 * palette change both end in changedFrom(), which emits only if the resulting style differs. A
 * trait collection is a snapshot of that style, so code that keeps one must ask again after a
 * change.
 */
#include "UITraitCollection.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace ios {

namespace {

UIUserInterfaceStyle paletteStyle()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        return UIUserInterfaceStyle::Light;
    }
    return QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5
               ? UIUserInterfaceStyle::Dark
               : UIUserInterfaceStyle::Light;
}

// Watches the application's palette and the test override, and tells observers when the style that
// results from both changes.
class Appearance : public QObject {
    Q_OBJECT
public:
    static Appearance &shared()
    {
        static Appearance *appearance = new Appearance;
        return *appearance;
    }

    [[nodiscard]] UIUserInterfaceStyle style() const
    {
        return override_ != UIUserInterfaceStyle::Unspecified ? override_ : paletteStyle();
    }

    void setOverride(UIUserInterfaceStyle style)
    {
        // Read before the override is replaced: under a dark palette, overriding with Dark emits
        // nothing, while Light emits once.
        const UIUserInterfaceStyle before = this->style();
        override_ = style;
        changedFrom(before);
    }

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) {
            changedFrom(last_);
        }
        // The filter only listens; false lets the event go on to the application.
        return false;
    }

private:
    // style() reads override_, which is declared before last_ and so is already initialised here.
    // The application must exist by now for its palette changes to be seen.
    Appearance() : last_(style())
    {
        if (QCoreApplication *app = QCoreApplication::instance()) {
            app->installEventFilter(this);
        }
    }

    void changedFrom(UIUserInterfaceStyle before)
    {
        last_ = style();
        if (last_ != before) {
            emit changed();
        }
    }

    UIUserInterfaceStyle override_ = UIUserInterfaceStyle::Unspecified;
    UIUserInterfaceStyle last_;
};

} // namespace

UITraitCollection UITraitCollection::currentTraitCollection()
{
    return UITraitCollection(Appearance::shared().style());
}

QMetaObject::Connection UITraitCollection::registerForUserInterfaceStyleChanges(QObject *context,
                                                                                std::function<void()> action)
{
    return QObject::connect(&Appearance::shared(), &Appearance::changed, context, std::move(action));
}

} // namespace ios

namespace ios::testing {

void overrideUserInterfaceStyle(UIUserInterfaceStyle style)
{
    Appearance::shared().setOverride(style);
}

} // namespace ios::testing

#include "UITraitCollection.moc"
