// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include <QDateTime>

#include <cstdio>

int main(int argc, char **argv)
{
    using namespace noorvale;
    // The one reading of the clock: today's date, the next prayer and the calendar's stamp agree.
    const ProgramResult r =
        runProgram(std::vector<std::string_view>(argv + 1, argv + argc), QDateTime::currentMSecsSinceEpoch());
    std::fwrite(r.err.data(), 1, r.err.size(), stderr);
    if (r.status != 0)
        return r.status;
    std::fwrite(r.out.data(), 1, r.out.size(), stdout);
    // A full disk or a closed pipe must not look like success to a script.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
