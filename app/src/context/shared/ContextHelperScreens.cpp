// Values screens hand to the next screen, the popups several screens show
// alike, and steps looked up in a method tree.

#include "context/shared/ContextHelper.h"
#include "hmi/HmiProxy.h"
#include "hmi/InteractionController.h"
#include "methods/MFNode.h"
#include "methods/helper/MethodHelper.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "translator/UVTranslator.h"

std::atomic<bool> g_isInitFailed{false};

namespace contexthelper_detail {

// GUI-thread values; the screens that use them run there.
struct SharedScreenValues
{
    QString tabbarSettingsTitle;
    QString tabbarBlanksTitle;
    int tervalinMeasureKind = 0;
    int blankMeasureChoice = model::OkCancelPopupInteractionModel::Ok;
    std::string spectroTexts[4];
};

SharedScreenValues& screenValues()
{
    static SharedScreenValues values;
    return values;
}

void startPopup(const std::shared_ptr<hmi::component::HmiProxy>& hmi,
                std::unique_ptr<model::OkCancelPopupInteractionModel> popup)
{
    const auto controller = hmi ? hmi->getInteractionController() : nullptr;
    if (!controller)
        return;
    std::unique_ptr<model::AbstractInteractionModel> started = std::move(popup);
    controller->startInteraction(started, false);
}

} // namespace contexthelper_detail

void ContextHelper::setTabbarSettingsTitle(const QString& title)
{
    contexthelper_detail::screenValues().tabbarSettingsTitle = title;
}
QString ContextHelper::getTabbarSettingsTitle()
{
    return contexthelper_detail::screenValues().tabbarSettingsTitle;
}
void ContextHelper::setTabbarBlanksTitle(const QString& title)
{
    contexthelper_detail::screenValues().tabbarBlanksTitle = title;
}
QString ContextHelper::getTabbarBlanksTitle()
{
    return contexthelper_detail::screenValues().tabbarBlanksTitle;
}
void ContextHelper::setTervalinMeasureKind(int kind)
{
    contexthelper_detail::screenValues().tervalinMeasureKind = kind;
}
int ContextHelper::getTervalinMeasureKind()
{
    return contexthelper_detail::screenValues().tervalinMeasureKind;
}
void ContextHelper::setBlankMeasureChoice(int choice)
{
    contexthelper_detail::screenValues().blankMeasureChoice = choice;
}
int ContextHelper::getBlankMeasureChoice()
{
    return contexthelper_detail::screenValues().blankMeasureChoice;
}
void ContextHelper::setSharedSpectroText1(const std::string& text)
{
    contexthelper_detail::screenValues().spectroTexts[0] = text;
}
std::string ContextHelper::getSharedSpectroText1()
{
    return contexthelper_detail::screenValues().spectroTexts[0];
}
void ContextHelper::setCurrentTestInfo(const std::string& text)
{
    contexthelper_detail::screenValues().spectroTexts[1] = text;
}
std::string ContextHelper::getCurrentTestInfo()
{
    return contexthelper_detail::screenValues().spectroTexts[1];
}
void ContextHelper::setSharedSpectroText3(const std::string& text)
{
    contexthelper_detail::screenValues().spectroTexts[2] = text;
}
std::string ContextHelper::getSharedSpectroText3()
{
    return contexthelper_detail::screenValues().spectroTexts[2];
}
void ContextHelper::setSharedSpectroText4(const std::string& text)
{
    contexthelper_detail::screenValues().spectroTexts[3] = text;
}
std::string ContextHelper::getSharedSpectroText4()
{
    return contexthelper_detail::screenValues().spectroTexts[3];
}

int ContextHelper::findStepByType(const method::MFNode* node, int type, std::shared_ptr<method::MFNode>& step)
{
    return node != nullptr ? MethodHelper::findMFByType(*node, type, step) : -1;
}

std::shared_ptr<method::MFNode> ContextHelper::getStepByType(const method::MFNode* node, int type)
{
    std::shared_ptr<method::MFNode> step;
    findStepByType(node, type, step);
    return step;
}

void ContextHelper::cloneTopLevelSteps(method::MFNode* node)
{
    if (node == nullptr)
        return;
    for (std::uint32_t i = 0; i < node->getChildCount(); ++i) {
        const std::shared_ptr<method::MFNode> child = node->getChild(i);
        if (child->getType() < 1 || child->getType() > 16)
            continue;
        if (const std::shared_ptr<method::MFNode> copy = child->clone())
            child->assign(copy);
    }
}

void ContextHelper::cancelAllInteractions(const std::shared_ptr<hmi::component::HmiProxy>& hmi)
{
    if (const auto controller = hmi ? hmi->getInteractionController() : nullptr)
        Q_EMIT controller->cancelAllInteractions();
}

bool ContextHelper::popupInitFailedRequireRestart(const std::shared_ptr<hmi::component::HmiProxy>& hmi)
{
    if (!g_isInitFailed)
        return false;
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    auto popup = std::make_unique<model::OkCancelPopupInteractionModel>(
        model::OkCancelPopupInteractionModel::kKindErrorOk, tr.getSystemInitialTitleStr(),
        tr.getInitFailedRequireRestartPopContentStr());
    popup->setSpecialForFiveLineText(true);
    contexthelper_detail::startPopup(hmi, std::move(popup));
    return true;
}

void ContextHelper::popupWavelengthStepNotValid(const std::shared_ptr<hmi::component::HmiProxy>& hmi,
                                                bool valid)
{
    if (valid)
        return;
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    auto popup = std::make_unique<model::OkCancelPopupInteractionModel>(
        5, tr.getInfoPopupTitleStr(), tr.getWavelengthStepNotvalidStrContentStr());
    popup->setPriority(model::kAboveNormal);
    contexthelper_detail::startPopup(hmi, std::move(popup));
}
