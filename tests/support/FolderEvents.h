#pragma once
#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/inotify.h>
#include <unistd.h>

// Names in a folder that were deleted, and that were moved in, while it was watched.
// (Linux inotify: the events queue up, so nothing is missed however short.)
class FolderEvents {
public:
    explicit FolderEvents(const QString& folder)
    {
        m_fd = inotify_init1(IN_NONBLOCK);
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_DELETE | IN_MOVED_TO);
    }
    ~FolderEvents()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool valid() const { return m_fd >= 0; }
    void read(QStringList* deleted, QStringList* movedIn)
    {
        alignas(inotify_event) char buf[8192];
        for (;;) {
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n <= 0)
                return;
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + i);
                const QString name = e->len ? QFile::decodeName(e->name) : QString();
                if (e->mask & IN_DELETE)
                    *deleted << name;
                if (e->mask & IN_MOVED_TO)
                    *movedIn << name;
                i += ssize_t(sizeof(inotify_event)) + e->len;
            }
        }
    }

private:
    int m_fd = -1;
};
