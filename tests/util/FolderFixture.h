/*
 * Gives a test its own folder on disk, removed with the fixture, so tests can write, read and list
 * files without meeting each other's leftovers.
 */
#pragma once

#include "platform/core/Files.h"
#include "support/LoopFixture.h"

#include <QTemporaryDir>

namespace orbicard::Brisma {

/// A temporary folder whose files are reached by their relative names.
class FolderFixture : public LoopFixture {
protected:
    QString path(const QString& name) const { return m_folder.path() + '/' + name; }
    QByteArray read(const QString& name) const
    {
        return Files::read(path(name)).value_or("(none)");
    }
    void write(const QString& name, const QByteArray& bytes) const
    {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Files::writeAtomically(path(name), bytes));
    }
    // Subfolders and hidden files are not listed.
    QStringList listing() const { return QDir(m_folder.path()).entryList(QDir::Files); }

private:
    QTemporaryDir m_folder;
};

} // namespace orbicard::Brisma
