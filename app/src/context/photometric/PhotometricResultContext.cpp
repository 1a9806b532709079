#include "context/photometric/PhotometricResultContext.h"

#include "context/shared/ResultSteps.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_TervalinPhotometric.h"

namespace context {

namespace {

constexpr int kAnalysisPhotometric = 1;
constexpr int kAnalysisTervalin = 5;
constexpr int kUnitAbsorbance = 1;
constexpr int kUnitTransmittance = 2;
constexpr int kUnitBoth = 3;

// The unit of the method's step of that class; 0 without one.
template <typename Step> int unitOf(resource::MethodEditSession& session)
{
    const std::shared_ptr<Step> step = resultStepCopy<Step>(session);
    return step ? static_cast<int>(step->getRecord().m_unit) : 0;
}

} // namespace

PhotometricResultContext::PhotometricResultContext(hmi::ContextManager* manager,
                                                   const resource::MethodEditSession& methodSession,
                                                   const model::TextRows& rows)
    : PhotometricResultContext(Page::Result, manager, methodSession, rows)
{
}

PhotometricResultContext::PhotometricResultContext(hmi::ContextManager* manager,
                                                   const resource::MethodEditSession& methodSession,
                                                   const model::TextRows& rows, bool /*tervalinPage*/)
    : PhotometricResultContext(Page::Tervalin, manager, methodSession, rows)
{
}

PhotometricResultContext::PhotometricResultContext(Page page, hmi::ContextManager* manager,
                                                   const resource::MethodEditSession& methodSession,
                                                   const model::TextRows& rows)
    : UVContextResultBase(page == Page::Result ? QStringLiteral("ResultScreen.qml")
                                               : QStringLiteral("ResultTervalinScreen.qml"),
                          manager, methodSession),
      m_rows(rows)
{
    if (!m_methodSession.isActive())
        return;
    const bool backgroundCorrect =
        wavePathStep().getCopy() && wavePathStep().getCopy()->getRecord().m_backgroundCorrect;
    readUnit(page);
    if (rows.size() == (backgroundCorrect ? 2u : 1u)) {
        m_isSingle = true;
        m_single = singleView(rows, m_unit, backgroundCorrect, model::NormalListModel::noValueText());
    } else
        showTable(rows, page == Page::Result && backgroundCorrect);
}

PhotometricResultContext::~PhotometricResultContext() = default;

int PhotometricResultContext::columnNums() const
{
    return m_model != nullptr ? m_model->columnCount() : 0;
}

void PhotometricResultContext::readUnit(Page page)
{
    if (m_analysisType == kAnalysisTervalin)
        m_unit = unitOf<method::MF_TervalinPhotometric>(m_methodSession);
    else if (page == Page::Result || m_analysisType == kAnalysisPhotometric)
        m_unit = unitOf<method::MF_Photometric>(m_methodSession);
}

PhotometricResultContext::SingleView PhotometricResultContext::singleView(const model::TextRows& rows, int unit,
                                                                       bool backgroundCorrect,
                                                                       const QString& missing)
{
    SingleView view;
    if (rows.empty())
        return view;
    const auto cell = [&missing](const model::TextRow& row, std::size_t index) {
        return index < row.size() ? row[index] : missing;
    };
    const model::TextRow* lamda = backgroundCorrect && rows.size() > 1 ? &rows[0] : nullptr;
    const model::TextRow& measuring = rows.back();
    view.waveLengthValue = cell(measuring, 0);
    if (lamda != nullptr)
        view.lamdaValue = cell(*lamda, 0);
    switch (unit) {
    case kUnitAbsorbance:
    case kUnitBoth:
        view.wavelengthAbsorbance = cell(measuring, 1);
        if (lamda != nullptr)
            view.lamdaAbsorbance = cell(*lamda, 1);
        if (unit == kUnitBoth) {
            view.wavelengthTransm = cell(measuring, 2);
            if (lamda != nullptr)
                view.lamdaTransm = cell(*lamda, 2);
        }
        view.absorbanceVisible = true;
        view.transmVisible = unit == kUnitBoth;
        break;
    case kUnitTransmittance:
        view.wavelengthTransm = cell(measuring, 1);
        if (lamda != nullptr)
            view.lamdaTransm = cell(*lamda, 1);
        view.transmVisible = true;
        break;
    default:
        break;
    }
    return view;
}

void PhotometricResultContext::showTable(const model::TextRows& rows, bool greyFirstRow)
{
    m_isSingle = false;
    m_model = new model::NormalListModel(this, m_unit, rows);
    if (greyFirstRow)
        m_model->setRowStyle(0, model::RowPropertiesModel::Highlighted1);
    m_model->disableRowsWithoutValue();
}

} // namespace context
