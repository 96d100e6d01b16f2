#pragma once

#include <QHostAddress>
#include <QString>
#include <QVector>

// The companion devices the user allowed, one address per line in a small
// file of the data folder. The file is read afresh on every question, so the
// server and the settings page that forgets them never hold two answers.
// Loopback needs no allowance and is never written.
class companion_peer_allowance
{
public:
    // The file in the given data folder.
    static QString file_in(const QString& data_folder);

    explicit companion_peer_allowance(QString file);

    bool is_allowed(const QHostAddress& peer) const;

    // Remembers the peer; false when the file could not be written.
    bool allow(const QHostAddress& peer);

    // Forgets every allowed device; false when the file could not be removed.
    bool forget_all();

    int count() const { return addresses().size(); }

private:
    QVector<QHostAddress> addresses() const;

    QString file_;
};
