// SPDX-License-Identifier: GPL-3.0-or-later
#include "qmlsetup.h"

#include "accessibleitem.h"
#include "app/noorvale.h"
#include "qmltypes.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QResource>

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
    // The extra subsets of each family have a family of their own (see fontrename.h), chained
    // behind the first: Turkish letters come from Plus Jakarta Sans too, and the Latin letters of
    // Amiri text (the Hijri date) from Amiri. The fonts are embedded uncompressed and read in place.
    const QString sans = QStringLiteral("Plus Jakarta Sans"), sansExt = QStringLiteral("Plus Jakarta Sans Ext");
    const QString amiri = QStringLiteral("Amiri"), amiriLatin = QStringLiteral("Amiri Latin");
    QDirIterator it(QStringLiteral(":/assets/fonts"));
    while (it.hasNext()) {
        // (Uncompressed, the data is the resource's own bytes, not a copy.)
        QFontDatabase::addApplicationFontFromData(QResource(it.next()).uncompressedData());
    }
    const QString bengali = QStringLiteral("Noto Sans Bengali"), persian = QStringLiteral("Vazirmatn");
    // Arabic and Urdu interface text falls back to Amiri rather than whatever the system has,
    // Bengali to Noto Sans Bengali; Persian text is set in Vazirmatn (Theme.uiFamily), its Latin
    // letters in the interface family.
    QFont::insertSubstitutions(sans, {sansExt, amiri, bengali});
    QFont::insertSubstitution(amiri, amiriLatin);
    QFont::insertSubstitutions(persian, {sans, sansExt, amiri, bengali});
    QFont font(sans);
    font.setFamilies({sans, sansExt, amiri, bengali});
    font.setWeight(QFont::Medium);
    font.setPixelSize(13);
    QGuiApplication::setFont(font);
}

} // namespace noorvale
