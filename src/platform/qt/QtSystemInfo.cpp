/*
 * Gathers the machine's facts: the operating system's name and kernel version, the processor
 * architecture and thread count, the host name, the user's name and the memory figures. Memory
 * comes from GlobalMemoryStatusEx on Windows and from /proc/meminfo elsewhere, read through
 * parseMeminfo. A failed read leaves every memory figure 0.
 */
#include "platform/qt/QtSystemInfo.h"

#include <QFile>
#include <QList>
#include <QSysInfo>
#include <QThread>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace vxe {
namespace {

// On Windows the available page file fills the swap figure.
QtSystemInfo::MemoryFigures memoryFigures() {
#ifdef Q_OS_WIN
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof(status);
  if (!GlobalMemoryStatusEx(&status)) return {};
  return {status.ullTotalPhys, status.ullAvailPhys, status.ullAvailPageFile};
#else
  QFile meminfo(QStringLiteral("/proc/meminfo"));
  if (!meminfo.open(QIODevice::ReadOnly)) return {};
  return QtSystemInfo::parseMeminfo(meminfo.readAll());
#endif
}

// The first non-empty variable wins; outside Windows the effective user's password entry follows.
// The result is "" when nothing names the user.
QString userName() {
  for (const char* name : {"USER", "USERNAME", "LOGNAME"}) {
    const QString value = qEnvironmentVariable(name);
    if (!value.isEmpty()) return value;
  }
#ifndef Q_OS_WIN
  // Services and containers often run without those variables.
  if (const passwd* entry = getpwuid(geteuid())) return QString::fromLocal8Bit(entry->pw_name);
#endif
  return {};
}

}  // namespace

QtSystemInfo::MemoryFigures QtSystemInfo::parseMeminfo(const QByteArray& text) {
  MemoryFigures figures;
  for (const QByteArray& line : text.split('\n')) {
    const qsizetype colon = line.indexOf(':');
    if (colon < 0) continue;
    const QByteArray name = line.left(colon).trimmed();
    // simplified collapses runs of spaces, so "MemTotal:     16318480 kB" yields "16318480" and
    // "kB", giving 16318480 * 1024 = 16710123520 bytes.
    const QList<QByteArray> rest = line.mid(colon + 1).simplified().split(' ');
    bool ok = false;
    const std::uint64_t value = rest.value(0).toULongLong(&ok);
    // A line whose first word is no number is skipped, and a value without "kB" is taken as bytes
    // already.
    if (!ok) continue;
    const std::uint64_t bytes = rest.value(1) == "kB" ? value * 1024 : value;
    if (name == "MemTotal")
      figures.totalBytes = bytes;
    else if (name == "MemAvailable")
      figures.availableBytes = bytes;
    else if (name == "SwapFree")
      figures.swapFreeBytes = bytes;
  }
  return figures;
}

SystemFacts QtSystemInfo::facts() const {
  const MemoryFigures memory = memoryFigures();
  SystemFacts facts;
  facts.osName = QSysInfo::prettyProductName().toStdString();
  facts.osVersion = QSysInfo::kernelVersion().toStdString();
  facts.processor = QSysInfo::currentCpuArchitecture().toStdString();
  facts.processorCount = QThread::idealThreadCount();
  facts.memoryTotalBytes = memory.totalBytes;
  facts.memoryAvailableBytes = memory.availableBytes;
  facts.pageFileAvailableBytes = memory.swapFreeBytes;
  facts.user = userName().toStdString();
  facts.machine = QSysInfo::machineHostName().toStdString();
  return facts;
}

}  // namespace vxe
