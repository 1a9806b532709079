#pragma once
// The shared machinery of the colour scales: one sample's evaluation with its
// stages, and the output builder's rows.
//
// ColourEvaluation computes each stage of the spectral scales (tristimulus
// values, chromaticity, CIELAB, ...) at most once per sample and stores its
// results as it goes: the result override, the display rounding when the
// stage belongs to the sample's own scale, the limit marks and the store. A
// later stage works from the values the earlier one stored (rounded when the
// earlier stage is the sample's scale), as reading the stored texts back
// would give them. The colour-standard files are read on first use, once.
//
// ColourOutput reads a stored limit-marked text back, builds the screen row
// "label,display text" and writes the shown value back in front of the marks.

#include "core/decfloat.h"
#include "methods/calculation/Colour.h"
#include "util/color/ColorScales.h"
#include "util/color/ColorStandardFiles.h"
#include "util/color/Tristimulus.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace method {
namespace calculation {

class SampleResults;
struct ScreenReport;

// How a colour result keeps its text: the first entry of a value list, or a
// single text.
enum class ColourStorage
{
    kSingle,
    kList
};

// One result of a stage: its name and the decimals it is shown with.
struct ColourColumn
{
    const char* key;
    int decimals;
};

// The reading that every evaluation and builder of a sample shares.
class ColourSample
{
public:
    explicit ColourSample(SampleResults& results) : m_results(results) {}

    SampleResults& results() { return m_results; }
    const SampleResults& results() const { return m_results; }
    // "ResultLimits" not 0 (missing: 0).
    bool limitsOn() const;
    // "Lowerlimit<pair>", "Upperlimit<pair>"; NaN when missing.
    decfloat lowerLimit(int pair) const;
    decfloat upperLimit(int pair) const;
    // "ColorResultUnit"; empty when missing.
    std::string resultUnit() const;
    // NaN when missing.
    decfloat decimal(const char* name) const;
    // The first n absorbances of "AbsorbanceResults" as numbers (a text that
    // is no number counts as 0); all NaN when the list holds fewer.
    std::vector<decfloat> absorbances(std::size_t n) const;
    // The path of the absorbance scales: "OpticalPath_Cal", 16 mm counted as 13.6.
    decfloat absorbancePath() const;

private:
    SampleResults& m_results;
};

class ColourEvaluation : public ColourSample
{
public:
    ColourEvaluation(const ColourInputs& inputs, SampleResults& results);

    const ColourInputs& inputs() const { return m_inputs; }
    int scale() const { return m_inputs.colourScale; }

    // The value of override text `number` (1 to 6) while the control panel's
    // override is on; the value itself otherwise. A text that is no number
    // gives NaN.
    decfloat overridden(const decfloat& value, int number) const;

    // Stores the values of a stage: column c is result columns[c].key with
    // limit pair firstPair + c and override text firstPair + c, which
    // replaces the first entry. When the sample's scale is ownScale the values
    // are rounded to their decimals (after `extra`, if given, which only the
    // own scale applies). The marks follow "ResultLimits". values[c] holds
    // the column's entries and afterwards the values as stored.
    void storeStage(int ownScale, const std::vector<ColourColumn>& columns,
                    std::vector<std::vector<decfloat>>& values, ColourStorage storage, int firstPair = 1,
                    decfloat (*extra)(const decfloat&) = nullptr);

    // The stages; each runs its prerequisites, stores its results and keeps
    // the stored values for the later ones.
    const std::vector<util::color::Tristimulus>& tristimulus(int spectra);
    const util::color::Chromaticity& chromaticity();
    const util::color::FilterTransmittances& filterTransmittances();
    const decfloat& astm();
    const std::vector<util::color::CieLab>& cieLab(int sets);
    const util::color::CieLuv& cieLuv();
    const util::color::ColorDifference& colorDifference();
    const decfloat& hueAngle();
    const decfloat& yellowness();
    const decfloat& hazen();
    const decfloat& gardner();
    const decfloat& saybolt();

private:
    // A stage of one value: computed, stored and kept on first use.
    template <typename Compute>
    const decfloat& singleValue(std::optional<decfloat>& kept, int ownScale, const ColourColumn& column,
                                int pair, Compute compute);

    ColourInputs m_inputs;
    util::color::ColorStandardFiles m_files;

    int m_spectra = 0;
    std::vector<util::color::Tristimulus> m_tristimulus;
    std::optional<util::color::Chromaticity> m_chromaticity;
    std::optional<util::color::FilterTransmittances> m_transmittances;
    std::optional<decfloat> m_astm;
    int m_labSets = 0;
    std::vector<util::color::CieLab> m_lab;
    std::optional<util::color::CieLuv> m_luv;
    std::optional<util::color::ColorDifference> m_difference;
    std::optional<decfloat> m_hue;
    std::optional<decfloat> m_yellowness;
    std::optional<decfloat> m_hazen;
    std::optional<decfloat> m_gardner;
    std::optional<decfloat> m_saybolt;
};

// The path a spectrum is summed for: 10 mm when "ColorNormalization" is 0
// (the spectrum stands as measured); otherwise 25.4 mm for a path given in
// inches, 13.6 mm in the 16 mm cuvette position, else the path length.
decfloat spectralPathLength(const MFOpticalPathRecord& opticalPath, int normalization);

// A stored limit-marked text as a number: NaN when it holds "NaN", else the
// number in front of its first "[" (0 when there is none).
decfloat storedValue(const std::string& text);

// One output builder's work for a sample of a scale.
class ColourOutput : public ColourSample
{
public:
    ColourOutput(int scale, SampleResults& results, ScreenReport& screen);

    int scale() const { return m_scale; }
    // "Observer" is 1 (missing: 0).
    bool tenDegrees() const { return m_tenDegrees; }

    // The stored text of a result (list: its first entry); false when missing.
    bool storedText(const char* key, ColourStorage storage, std::string& text) const;
    // Appends the row "label,display text" of a result and writes the shown
    // value back in front of its marks (when its stored text has them). The
    // value is the stored one unless given; it is shown with `decimals`, judged
    // as result `index` of the scale with limit pair `index`. Returns the
    // written text (empty when nothing was written).
    QString addValueRow(const char* key, ColourStorage storage, int decimals, int index, const QString& label,
                        const std::string& unit, std::optional<decfloat> value = std::nullopt,
                        bool writeBack = true);
    void addLine(const QString& line) { m_rows.append(line); }
    // Hands the rows to the screen.
    void finish();

private:
    int m_scale;
    bool m_tenDegrees = false;
    ScreenReport& m_screen;
    QStringList m_rows;
};

} // namespace calculation
} // namespace method
