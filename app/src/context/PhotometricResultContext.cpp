#include "context/PhotometricResultContext.h"

#include "methods/MFStepHandle.h"
#include "methods/MF_Photometric.h"
#include "methods/MF_TervalinPhotometric.h"
#include "methods/MethodHelper.h"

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
    std::shared_ptr<method::MFNode> found;
    MethodHelper::findMFByType(session.getMethod(), Step::kTypeId, found);
    const method::MFStepHandle<Step> step(found);
    return step.getCopy() ? static_cast<int>(step.getCopy()->getRecord().m_unit) : 0;
}

// A cell of a row; a row short of it has no value there.
QString cell(const model::TextRow& row, std::size_t index)
{
    return index < row.size() ? row[index] : model::NormalListModel::noValueText();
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
    if (rows.size() == (backgroundCorrect ? 2u : 1u))
        showSingle(rows, backgroundCorrect);
    else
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

void PhotometricResultContext::showSingle(const model::TextRows& rows, bool backgroundCorrect)
{
    m_isSingle = true;
    const model::TextRow* lamda = backgroundCorrect ? &rows[0] : nullptr;
    const model::TextRow& measuring = rows.back();
    m_singleWaveLengthValue = cell(measuring, 0);
    if (lamda != nullptr)
        m_singleLamdaValue = cell(*lamda, 0);
    switch (m_unit) {
    case kUnitAbsorbance:
    case kUnitBoth:
        m_singleWavelengthAbsorbance = cell(measuring, 1);
        if (lamda != nullptr)
            m_singleLamdaAbsorbance = cell(*lamda, 1);
        if (m_unit == kUnitBoth) {
            m_singleWavelengthTransm = cell(measuring, 2);
            if (lamda != nullptr)
                m_singleLamdaTransm = cell(*lamda, 2);
        }
        m_isAbsorbanceVisible = true;
        m_isTransmVisible = m_unit == kUnitBoth;
        break;
    case kUnitTransmittance:
        m_singleWavelengthTransm = cell(measuring, 1);
        if (lamda != nullptr)
            m_singleLamdaTransm = cell(*lamda, 1);
        m_isTransmVisible = true;
        break;
    default:
        break;
    }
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
