#pragma once
// The lab report: one or two A4 pages of PDF with a title, the date, the
// experiment's parameters as a table, the voltammogram as vectors, the
// peak readings and what theory expects of the run; when runs are compared,
// a page with their overlay and, for a scan-rate series, the study's charts
// and numbers.

#include "core/Experiment.h"
#include "display/TheoryPanel.h"

#include <QDateTime>
#include <QString>

#include <vector>

class QChart;

namespace tarnix {

struct LabReport {
    QString title;
    QDateTime date;
    std::vector<ParameterRow> parameters;
    QChart* voltammogram = nullptr;     // the run on the simulator screen, or none
    std::vector<ParameterRow> readings; // peak readings of that run
    std::vector<TheoryLine> theory;     // theory beside that run, as the theory window words it
    std::string regime;                 // the regime in words
    QChart* overlay = nullptr;          // the compared runs, or none
    QChart* peakCurrents = nullptr;     // the scan-rate study, or none
    QChart* peakPotentials = nullptr;
    std::vector<QString> study; // the study's numbers
};

// Writes the report; false with a message in the program's words when the
// file cannot be written.
bool writeLabReport(const QString& path, const LabReport& report, QString* error);

// "tarnix-mechanism-3-2026-12-13.pdf"
QString proposedReportName(int mechanism, const QDate& date);

} // namespace tarnix
