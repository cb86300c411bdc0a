/*
 * Resolves the shipped data folder from the executable's folder and a build-time relative path.
 */
#include "shipped_data_folder.h"

#include <QCoreApplication>
#include <QDir>

QString ShippedDataFolder() {
  return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral(QM_DATA_DIR_FROM_PROGRAM)));
}
