// SPDX-License-Identifier: GPL-3.0-or-later
#include "services.h"

namespace noorvale::services {

namespace {
// Resolves the base address of each outside service, taking the environment variable when it holds
// text and the build default otherwise.
QString base(const char *envName, const char *buildDefault)
{
    const QString env = qEnvironmentVariable(envName);
    QString b = env.isEmpty() ? QString::fromUtf8(buildDefault) : env;
    // Repeated slashes go too: a value ending in "/v1//" is cut to "/v1".
    while (b.endsWith('/'))
        b.chop(1);
    return b;
}
} // namespace

QString verseBase() { return base("NOORVALE_VERSE_API", NOORVALE_VERSE_API_DEFAULT); }
QString geocodingBase() { return base("NOORVALE_GEOCODING_API", NOORVALE_GEOCODING_API_DEFAULT); }
QString ipLocationBase() { return base("NOORVALE_IPLOCATION_API", NOORVALE_IPLOCATION_API_DEFAULT); }

} // namespace noorvale::services
