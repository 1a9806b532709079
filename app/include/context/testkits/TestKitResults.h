#pragma once
// How a coded test kit's result is shown: the citation form and unit chosen
// for the kit (remembered per kit entity in the kit record), the value column
// that belongs to them, and the range checks that turn a raw result into the
// text shown ("↓ ", "↓LO", "↑HI", "LO", "HI", "NaN", the expiry marks) and a
// verdict (in range or not). The online and the result screen of a coded
// test read the same rules from their copies of the kit record.
//
// Lists too short for the path length, the column or the citation give
// "NaN", out of range, rather than a read past their end.

#include "methods/MFStepHandle.h"
#include "methods/records/MFTervalinRecord.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Tervalin.h"
#include "methods/steps/MF_Title.h"
#include "methods/steps/MF_WavePath.h"
#include "resource/MethodSessions.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace context::testkit {

// The answers of the range checks.
enum Verdict
{
    kInRange = 2,
    kOutOfRange = 3,
};
// "Red" for a value out of range, else "Black".
QString verdictColour(int verdict);

// The hardness degrees "°dH", "°fH" and "°eH".
bool isDegreeCitation(const QString& citation);
// The citation form shown: the one remembered for the kit, else the first.
QString citationShown(const MFTervalinRecord& kit);
// The kit's citation forms.
QStringList citations(const MFTervalinRecord& kit);

// Which screen asks: the result screen offers the hardness kits' three
// units when differentiation is off.
enum class UnitRule
{
    Online,
    Result,
};
// The units offered for the citation shown, joined with ","; the hardness
// degrees offer none and the OH/CaCO₃ kit one. May change the kit's
// m_currentEntityNoSelectedUnit.
QString unitList(MFTervalinRecord& kit, UnitRule rule);
// The unit shown: none, the only one, else the one remembered for the kit or
// the default ("mg/l"; "µg/l" for the microgram kit).
QString unitShown(MFTervalinRecord& kit, UnitRule rule);
// The position of text in the list; fallback when it is absent.
int indexIn(const QStringList& list, const QString& text, int fallback);

// Remembers the kit's choice in a per-kit list ("entity,choice" groups
// joined by ";"); true when the stored text changed.
bool rememberChoice(std::string& stored, std::int64_t entityNo, const QString& value);

// The position of the cuvette's path length in the kit's list; 0 when it is
// not listed.
int pathLengthIndex(const MFTervalinRecord& kit, int cuvettePosition);
// The rounding step code for results at the path length.
int precisionStep(const MFTervalinRecord& kit, int pathIndex);

// The check against the measuring range widened by the display range (single
// results). value holds the raw result and receives the text to show;
// formatted is shown when the result is in range.
int checkDisplayRange(const MFTervalinRecord& kit, int cuvettePosition, QString& value, const QString& formatted);
// The check against the measuring range of a result column (differential
// results): "LO" and "HI" without arrows.
int checkColumnRange(const MFTervalinRecord& kit, int cuvettePosition, QString& value, const QString& formatted,
                     int column);

// Texts of the kit's settings rows.
QString yesNoText(bool on);
// 0, 1, 2 as No, Short, Long; another value empty.
QString printoutText(int type);
// The lot as shown: the none text for an empty lot or "None".
QString lotText(const QString& lot);
// The result table's header: name and concentration, the unit in brackets.
std::vector<QString> resultHeader(const QString& unit);
// True in expert mode.
bool expertMode();

// The working copies of the kit's steps a coded-test screen reads (and the
// result screen writes): the kit, the wave path, the optical path, the
// report and the title. A missing step reads as a default record.
class KitCopies
{
public:
    // Every step from the method (nothing without the session's lease).
    void take(resource::MethodEditSession& session);
    // A fresh copy of the kit step.
    void takeKit(resource::MethodEditSession& session);
    // The kit goes back into the method, which is committed.
    bool storeKit(resource::MethodEditSession& session) const;

    MFTervalinRecord& kit() const;
    MFWavePathRecord* wavePath() const;
    MFReportRecord* report() const;
    MFTitleRecord* title() const;
    int cuvettePosition() const;
    bool differentiation() const;

    // The texts of the kit's settings rows.
    QString dilutionValue() const;
    QString differentiationValue() const;
    QString dilutionFactorValue() const;
    QString turbidityCorrectionValue() const;
    QString printOutValue() const;
    QString exportToUsbValue() const;
    QString citationListStr() const { return QString::fromStdString(kit().m_citations); }

    int checkDisplayRange(QString& value, const QString& formatted) const;
    int checkColumnRange(QString& value, const QString& formatted, int column) const;

private:
    method::MFStepHandle<method::MF_Tervalin> m_kit;
    method::MFStepHandle<method::MF_WavePath> m_wavePath;
    method::MFStepHandle<method::MF_OpticalPath> m_opticalPath;
    method::MFStepHandle<method::MF_Report> m_report;
    method::MFStepHandle<method::MF_Title> m_title;
};

} // namespace context::testkit
