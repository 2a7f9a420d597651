// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/companion/tasbih.h"

#include "app/audio/adhanplayer.h"
#include "app/content/content.h"
#include "app/core/toast.h"
#include "app/i18n/i18n.h"
#include "app/settings/settings.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace noorvale {

namespace {
// A stored counter: a whole number from `low` up, else the fallback.
int whole(const QJsonValue &v, int low, int fallback)
{
    // A number stored as text, such as "33", also takes the fallback.
    if (!v.isDouble())
        return fallback;
    const double d = v.toDouble();
    // The negated test also turns away NaN, which fails every comparison, and the upper limit
    // keeps the cast within int. With a low of 1, both 0 and 33.5 give the fallback.
    if (!(d >= low && d <= 1e9) || std::floor(d) != d)
        return fallback;
    return static_cast<int>(d);
}

// Finds a phrase by id. An unknown or empty id gives the first phrase, and null comes only from an
// empty list, so a caller that needs an exact match must compare the id itself.
const Dhikr *entry(const QString &id)
{
    const QList<Dhikr> &all = DHIKR();
    for (const Dhikr &d : all)
        if (d.id == id)
            return &d;
    return all.isEmpty() ? nullptr : &all.first();
}
} // namespace

Tasbih::Tasbih(Settings &settings, I18n &i18n, AdhanPlayer &player, Toast &toast, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_i18n(i18n)
    , m_player(player)
    , m_toast(toast)
{
    // The counter's values are read from the settings on each call, so this forwarded signal is
    // what refreshes the view; the methods that change them emit nothing themselves.
    connect(&m_settings, &Settings::changed, this, [this](Settings::Member member) {
        if (Settings::touches(member, Settings::Member::Tasbih))
            emit changed();
    });
    // The target and cycle texts contain translated words, which go stale when the language
    // changes.
    connect(&m_i18n, &I18n::languageChanged, this, &Tasbih::changed);
}

QVariantList Tasbih::chips() const
{
    QVariantList list;
    for (const Dhikr &d : DHIKR())
        list.append(QVariantMap{{"id", d.id}, {"tr", d.tr}});
    return list;
}

QString Tasbih::phrase() const
{
    const Dhikr *d = entry(m_settings.tasbih().value(QLatin1String("phrase")).toString());
    return d ? d->id : QString();
}
QString Tasbih::dhikrAr() const
{
    const Dhikr *d = entry(phrase());
    return d ? d->ar : QString();
}
QString Tasbih::dhikrTr() const
{
    const Dhikr *d = entry(phrase());
    return d ? d->tr : QString();
}
QString Tasbih::dhikrEn() const
{
    const Dhikr *d = entry(phrase());
    return d ? d->en : QString();
}

int Tasbih::count() const { return whole(m_settings.tasbih().value(QLatin1String("count")), 0, 0); }
int Tasbih::target() const { return whole(m_settings.tasbih().value(QLatin1String("target")), 1, defaultTarget); }
int Tasbih::cycles() const { return whole(m_settings.tasbih().value(QLatin1String("cycles")), 0, 0); }
bool Tasbih::sound() const { return Settings::truthy(m_settings.tasbih().value(QLatin1String("sound"))); }

QString Tasbih::tasbihTarget() const { return m_i18n.t(QStringLiteral("of")) + QLatin1Char(' ') + QString::number(target()); }

QString Tasbih::tasbihCycles() const
{
    const int c = cycles();
    return QString::number(c) + QLatin1Char(' ')
        + m_i18n.t(c == 1 ? QStringLiteral("cycleCompleted") : QStringLiteral("cyclesCompleted"));
}

double Tasbih::ringOffset() const
{
    // target() is at least 1, so the division is defined, and a stored count above the target is
    // held at a full ring. A count of 11 out of 33 leaves two thirds of the length, about 376.99.
    const double fraction = std::min(1.0, double(count()) / target());
    return ringLength * (1 - fraction);
}

QVariantList Tasbih::targets() const { return {33, 99, 100, 1000}; }

QVariantList Tasbih::targetOptions() const
{
    QVariantList out;
    for (const QVariant &t : targets())
        out.append(QVariantMap{{"value", t.toString()}, {"text", t.toString()}});
    return out;
}

void Tasbih::store(int count, int target, int cycles)
{
    // Starting from the stored record keeps its other fields, the phrase and the sound switch
    // among them.
    QJsonObject t = m_settings.tasbih();
    t.insert(QLatin1String("count"), count);
    t.insert(QLatin1String("target"), target);
    t.insert(QLatin1String("cycles"), cycles);
    m_settings.setTasbih(t);
}

void Tasbih::tasbihTick()
{
    int c = count() + 1, cy = cycles();
    const int t = target();
    if (sound())
        m_player.tapSound();
    // With a target of 33, the tap after 32 completes the cycle and 0 is stored. The test is not
    // for equality because setTarget can leave the count exactly at the target, and the next tap
    // then goes past it.
    const bool done = c >= t;
    if (done) {
        ++cy;
        c = 0;
    }
    store(c, t, cy);
    if (done)
        m_toast.show(m_i18n.t(QStringLiteral("cycleDone")));
}

void Tasbih::choosePhrase(const QString &id)
{
    // entry() falls back to the first phrase, so the id is compared as well; otherwise an unknown
    // id would be stored.
    if (!entry(id) || entry(id)->id != id)
        return;
    QJsonObject t = m_settings.tasbih();
    t.insert(QLatin1String("phrase"), id);
    m_settings.setTasbih(t);
}

void Tasbih::setTarget(int target)
{
    if (target < 1)
        return;
    // Lowering the target from 99 to 33 with 40 counted stores a count of 33. The cycle is added
    // by the next tap, not here.
    store(std::min(count(), target), target, cycles());
}

void Tasbih::resetCount() { store(0, target(), cycles()); }

void Tasbih::setSound(bool on)
{
    QJsonObject t = m_settings.tasbih();
    t.insert(QLatin1String("sound"), on);
    m_settings.setTasbih(t);
}

} // namespace noorvale
