// SPDX-License-Identifier: GPL-3.0-or-later
#include "qmlsetup.h"

#include "accessibleitem.h"
#include "app/noorvale.h"
#include "fontrename.h"
#include "qmltypes.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickStyle>

void qml_register_types_Noorvale(); // generated with the module

namespace noorvale {

void exposeToQml(Noorvale &app)
{
    static const bool registered = [] {
        // The window's QML is loaded by its address, which does not load the module's plugin:
        // its types are registered here, once.
        qml_register_types_Noorvale();
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        reportDisabledItems();
        return true;
    }();
    (void)registered;
    qmltypes::application = &app;
}

void loadFonts()
{
    // The extra subsets of each family get a family of their own (see fontrename.h), chained
    // behind the first: Turkish letters come from Plus Jakarta Sans too, and the Latin letters of
    // Amiri text (the Hijri date) from Amiri.
    const QString sans = QStringLiteral("Plus Jakarta Sans"), sansExt = QStringLiteral("Plus Jakarta Sans Ext");
    const QString amiri = QStringLiteral("Amiri"), amiriLatin = QStringLiteral("Amiri Latin");
    QDirIterator it(QStringLiteral(":/assets/fonts"));
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".woff"))) {
            QFontDatabase::addApplicationFont(path);
            continue;
        }
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString family = path.contains(QLatin1String("amiri")) ? amiriLatin : sansExt;
        if (const std::optional<QByteArray> font = woffWithFamily(f.readAll(), family))
            QFontDatabase::addApplicationFontFromData(*font);
    }
    QFont::insertSubstitution(sans, sansExt);
    QFont::insertSubstitution(amiri, amiriLatin);
    QFont font(sans);
    // Arabic and Urdu interface text falls back to Amiri rather than whatever the system has.
    font.setFamilies({sans, sansExt, amiri});
    font.setWeight(QFont::Medium);
    font.setPixelSize(13);
    QGuiApplication::setFont(font);
}

} // namespace noorvale
