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
    Pending pending{&call};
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

void GuiThreadRelay::Serve() {
    Pending* next = nullptr;
    {
        std::lock_guard lock(m_mutex);
        if (m_pending.empty())
            return;
        next = m_pending.front();
        m_pending.pop_front();
    }
    (*next->call)();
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
    }
    m_served.notify_all();
}

}  // namespace vorlan
