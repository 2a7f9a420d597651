// SPDX-License-Identifier: GPL-3.0-or-later
#include "appfixture.h"

#include <QFile>
#include <QJsonArray>
#include <QMetaProperty>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace noorvale;
using namespace noorvale::test;

namespace {

// Every property the dashboard's QML reads, object by object, as the QML sees it.
QJsonObject propertiesOf(const QObject &o)
{
    QJsonObject out;
    const QMetaObject *meta = o.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        out.insert(QLatin1String(p.name()), QJsonValue::fromVariant(p.read(&o)));
    }
    return out;
}

QByteArray snapshot(const Noorvale &app)
{
    const QJsonObject state{
        {"Clock", propertiesOf(app.clock)},
        {"DashboardController", propertiesOf(app.dashboard)},
        {"Qiblah", propertiesOf(app.qiblah)},
        {"Reminders", propertiesOf(app.reminders)},
        {"Player", propertiesOf(app.player)},
    };
    return QJsonDocument(state).toJson(QJsonDocument::Indented);
}

} // namespace

// The whole dashboard at one instant and place, against a checked-in file, so that any change of
// what it shows comes out as a readable diff. After a change that is meant, rewrite the file:
//   NOORVALE_UPDATE_GOLDEN=1 build/bin/app_tests --gtest_filter='DashboardSnapshot.*'
TEST(DashboardSnapshot, HoustonOnAFridayAfternoonWithAsrMutedAndAPinnedVoice)
{
    // Dhuhr is past and Asr (muted) is next: the badge, the countdown, the armed reminder (Maghrib)
    // and the ring all have something to show.
    AppFixture f(at("America/Chicago", 2025, 3, 14, 15, 30, 7),
                 {{"eula", true},
                  {"prayerEnabled", QJsonObject{{"asr", false}}},
                  {"reciterPer", QJsonObject{{"fajr", "beep"}}},
                  {"adjust", QJsonObject{{"isha", 2.5}}}});
    const QByteArray actual = snapshot(*f.app);
    const QString path = QStringLiteral(NOORVALE_GOLDEN_DIR "/dashboard.json");
    if (qEnvironmentVariableIsSet("NOORVALE_UPDATE_GOLDEN")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        out.write(actual);
        GTEST_SKIP() << "rewrote " << path.toStdString();
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(in.readAll().toStdString(), actual.toStdString());
}
