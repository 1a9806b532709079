#include "hmi/QmlTypes.h"

#include "context/shared/ContextBase.h"
#include "context/shared/InteractionContext.h"
#include "hmi/ContextManager.h"
#include "hmi/HamburgerMenuModel.h"
#include "hmi/InteractionController.h"
#include "hmi/TouchGuard.h"
#include "hmi/chart/ChartTypes.h"
#include "model/AbstractInteractionModel.h"
#include "model/DateTimePickerModel.h"
#include "model/GenericPopupInteractionModel.h"
#include "model/KeyboardInteractionModel.h"
#include "model/ParameterButtonModel.h"
#include "model/ParameterCheckBoxModel.h"
#include "model/ParameterComboBoxModel.h"
#include "model/ParameterDataFieldModel.h"
#include "model/ParameterListModel.h"
#include "model/TabButtonModel.h"
#include "model/TableModel.h"

#include <QtQml>

// Resources compiled into static libraries are registered by hand.
static void initBrelantisQmlResource()
{
    Q_INIT_RESOURCE(brelantis_qml);
    Q_INIT_RESOURCE(brelantis_icons);
}

namespace hmi {

namespace qmltypes_detail {
constexpr char kModule[] = "ORV.Core";
constexpr char kFromCpp[] = "Can only be created from C++";
constexpr char kGlobal[] = "global object";
} // namespace qmltypes_detail

void registerCoreQmlTypes()
{
    using namespace qmltypes_detail;
    qmlRegisterUncreatableType<HamburgerMenuModel>(kModule, 1, 0, "HamburgerMenuModel", kFromCpp);
    qmlRegisterUncreatableType<context::ContextBase>(kModule, 1, 0, "ContextBase", kGlobal);
    qmlRegisterUncreatableType<ContextManager>(kModule, 1, 0, "ContextManager", kGlobal);
    qmlRegisterUncreatableType<InteractionController>(kModule, 1, 0, "InteractionController", kGlobal);
    // For its attached properties (TouchGuard.oneControl).
    qmlRegisterUncreatableType<TouchGuard>(kModule, 1, 0, "TouchGuard", kFromCpp);
    qmlRegisterUncreatableType<context::InteractionContext>(kModule, 1, 0, "AbstractInteractionContext",
                                                            kFromCpp);
    qmlRegisterUncreatableType<model::AbstractInteractionModel>(kModule, 1, 0, "AbstractInteractionModel",
                                                                kFromCpp);
    qmlRegisterUncreatableType<model::GenericPopupInteractionModel>(kModule, 1, 0,
                                                                    "GenericPopupInteractionModel", kFromCpp);
    qmlRegisterUncreatableType<model::DateTimePickerModel>(kModule, 1, 0, "DateTimePickerModel", kFromCpp);
    qmlRegisterUncreatableType<model::TableModel>(kModule, 1, 0, "TableModel", kFromCpp);
    qmlRegisterUncreatableType<model::RowPropertiesModel>(kModule, 1, 0, "RowPropertiesModel", kFromCpp);
    qmlRegisterType<model::TabButtonModel>(kModule, 1, 0, "TabButtonModel");
    qmlRegisterType<model::TabButtonEntry>(kModule, 1, 0, "TabButtonEntry");
    qmlRegisterType<model::ParameterListModel>(kModule, 1, 0, "ParameterListModel");
    qmlRegisterType<model::ParameterCheckBoxModel>(kModule, 1, 0, "ParameterCheckBoxModel");
    qmlRegisterType<model::ParameterComboBoxModel>(kModule, 1, 0, "ParameterComboBoxModel");
    qmlRegisterType<model::ParameterComboBoxDataModel>(kModule, 1, 0, "ParameterComboBoxDataModel");
    qmlRegisterType<model::ParameterComboBoxDataItemModel>(kModule, 1, 0, "ParameterComboBoxDataItemModel");
    qmlRegisterType<model::ParameterDataFieldModel>(kModule, 1, 0, "ParameterDataFieldModel");
    qmlRegisterType<model::ParameterButtonModel>(kModule, 1, 0, "ParameterButtonModel");
    qmlRegisterUncreatableType<model::KeyboardInteractionModel>(kModule, 1, 0, "KeyboardInteractionModel",
                                                                kFromCpp);
    chart::registerChartTypes();
}

void initQmlResources()
{
    static const bool registered = (initBrelantisQmlResource(), true);
    Q_UNUSED(registered)
}

} // namespace hmi
