/*
 * Hands calls from other threads to the thread that owns the object. Run and Post put an entry in
 * m_pending and queue one Serve for it; Serve takes the front entry and calls it with the mutex
 * released, so the call may itself use the relay. Close empties the queues and wakes the waiters.
 */
#include "dialogs/gui_thread_relay.h"

#include <QThread>

namespace vorlan {

GuiThreadRelay::GuiThreadRelay(QObject* parent) : QObject(parent) {}

GuiThreadRelay::~GuiThreadRelay() {
    Close();
}

void GuiThreadRelay::Run(const std::function<void()>& call) {
    if (QThread::currentThread() == thread()) {
        call();
        return;
    }
    // Lives on the caller's stack, which is sound because Run does not return before done is set.
    Pending pending{&call, false, {}};
    {
        std::lock_guard lock(m_mutex);
        if (m_closed)
            return;
        m_pending.push_back(&pending);
    }
    QMetaObject::invokeMethod(this, "Serve", Qt::QueuedConnection);
    std::unique_lock lock(m_mutex);
    m_served.wait(lock, [&pending] { return pending.done; });
}

void GuiThreadRelay::Post(std::function<void()> call) {
    {
        std::lock_guard lock(m_mutex);
        if (m_closed)
            return;
        auto pending = std::make_unique<Pending>();
        pending->posted = std::move(call);
        pending->call = &pending->posted;
        m_pending.push_back(pending.get());
        m_posted.push_back(std::move(pending));
    }
    QMetaObject::invokeMethod(this, "Serve", Qt::QueuedConnection);
}

void GuiThreadRelay::Serve() {
    Pending* next = nullptr;
    std::unique_ptr<Pending> owned;
    {
        std::lock_guard lock(m_mutex);
        // Close may have emptied the queue after this wake-up was sent.
        if (m_pending.empty())
            return;
        next = m_pending.front();
        m_pending.pop_front();
        // m_posted keeps the order of m_pending, so comparing the two fronts tells whether this
        // entry was posted.
        if (!m_posted.empty() && m_posted.front().get() == next) {
            owned = std::move(m_posted.front());
            m_posted.pop_front();
        }
    }
    (*next->call)();
    if (owned)
        return;
    {
        std::lock_guard lock(m_mutex);
        next->done = true;
    }
    m_served.notify_all();
}

void GuiThreadRelay::Close() {
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        for (Pending* pending : m_pending)
            pending->done = true;
        m_pending.clear();
        m_posted.clear();
    }
    m_served.notify_all();
}

}  // namespace vorlan
