// SPDX-License-Identifier: GPL-3.0-or-later
// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <pulse/context.h>
#include <pulse/glib-mainloop.h>
#include <pulse/introspect.h>
#include <pulse/proplist.h>
#pragma pop_macro("signals")

#include "microphonestate.h"

#include <QPointer>
#include <QTimer>

#include <cstring>
#include <set>

namespace noorvale {

// One question on its own connection. Qt's event loop is GLib's on Linux, so libpulse's GLib
// main loop runs on it: every callback comes on the program's one thread.
struct MicrophoneState::Query
{
    std::function<void(bool)> answer;
    pa_glib_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    std::set<uint32_t> microphones; // sources that are not monitors
    bool recording = false;
    bool answered = false;
    QTimer timeout;

    // Answers once; the connection is closed after the callback that ends it has returned.
    void finish(bool on)
    {
        if (answered)
            return;
        answered = true;
        timeout.stop();
        auto done = std::move(answer);
        QTimer::singleShot(0, [this] { delete this; });
        done(on);
    }

    ~Query()
    {
        if (context) {
            pa_context_set_state_callback(context, nullptr, nullptr);
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
        if (loop)
            pa_glib_mainloop_free(loop);
    }
};

namespace {



bool isLevelMeter(const pa_proplist *props)
{
    // pavucontrol's and the desktop's input level meters record every source while shown.
    const char *id = pa_proplist_gets(props, PA_PROP_APPLICATION_ID);
    return id && std::strcmp(id, "org.PulseAudio.pavucontrol") == 0;
}

} // namespace

MicrophoneState::MicrophoneState(QByteArray server, QObject *parent)
    : QObject(parent)
    , m_server(std::move(server))
{}

MicrophoneState::~MicrophoneState() = default;

void MicrophoneState::ask(std::function<void(bool)> answer)
{
    auto *q = new Query;
    q->answer = std::move(answer);
    q->timeout.setSingleShot(true);
    QObject::connect(&q->timeout, &QTimer::timeout, [q] { q->finish(false); });
    q->timeout.start(answerTimeoutMs);
    q->loop = pa_glib_mainloop_new(nullptr);
    q->context = q->loop ? pa_context_new(pa_glib_mainloop_get_api(q->loop), "Noorvale") : nullptr;
    if (!q->context) {
        QTimer::singleShot(0, [q] { q->finish(false); });
        return;
    }
    pa_context_set_state_callback(
        q->context,
        [](pa_context *c, void *data) {
            auto *query = static_cast<MicrophoneState::Query *>(data);
            const pa_context_state_t state = pa_context_get_state(c);
            if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) {
                query->finish(false);
                return;
            }
            if (state != PA_CONTEXT_READY)
                return;
            // First the sources, to tell microphones from monitors; then the recording streams.
            pa_operation_unref(pa_context_get_source_info_list(
                c,
                [](pa_context *ctx, const pa_source_info *source, int eol, void *userdata) {
                    auto *qq = static_cast<MicrophoneState::Query *>(userdata);
                    if (eol < 0) {
                        qq->finish(false);
                        return;
                    }
                    if (!eol) {
                        if (source->monitor_of_sink == PA_INVALID_INDEX)
                            qq->microphones.insert(source->index);
                        return;
                    }
                    pa_operation_unref(pa_context_get_source_output_info_list(
                        ctx,
                        [](pa_context *, const pa_source_output_info *output, int end, void *ud) {
                            auto *qqq = static_cast<MicrophoneState::Query *>(ud);
                            if (end) {
                                qqq->finish(end > 0 && qqq->recording);
                                return;
                            }
                            if (qqq->microphones.contains(output->source) && !output->corked
                                && !isLevelMeter(output->proplist))
                                qqq->recording = true;
                        },
                        userdata));
                },
                query));
        },
        q);
    if (pa_context_connect(q->context, m_server.isEmpty() ? nullptr : m_server.constData(), PA_CONTEXT_NOAUTOSPAWN,
                           nullptr)
        < 0)
        QTimer::singleShot(0, [q] { q->finish(false); });
}

} // namespace noorvale
