#pragma once

#include <QPair>
#include <QString>
#include <QVector>

// The names (of macros, of profile folders) that changed during the run, in
// order. Work recorded under a name, and done later, takes the number of
// changes made by then and follows what became of the name since: a rename
// gives the new name, a removal gives "", and a name made anew after its
// removal is another thing than the one removed.
class name_changes
{
public:
    // Changes recorded so far: what work recorded now passes as `since`.
    int count() const { return changes_.size(); }
    void renamed(const QString& name, const QString& new_name);
    void removed(const QString& name);
    // What `name` became through the changes made since `since`; "" when it
    // was removed.
    QString followed(QString name, int since) const;
    // Each rename made since `since`, old and new name, in order; removals
    // are not among them.
    QVector<QPair<QString, QString>> renames_since(int since) const;

private:
    // New name "" for a removal.
    QVector<QPair<QString, QString>> changes_;
};
