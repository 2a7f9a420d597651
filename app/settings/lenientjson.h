// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonObject>

#include <optional>

namespace noorvale {

// Reads a JSON object that Qt's parser refuses as a whole although it is JSON by the standard's
// grammar: a number beyond a double's range (1e309, 1e-400) is left out as if it were missing
// (a member of an object is then absent, an element of an array dropped), and a member of the
// object nested deeper than maxMemberDepth levels is left out whole, however deep, without
// recursing into it. Nothing for text that is not a JSON object.
struct LenientJson
{
    static constexpr int maxMemberDepth = 512; // Qt reads twice as deep: what is kept reads again
    static std::optional<QJsonObject> readObject(const QByteArray &text);
};

} // namespace noorvale
