#pragma once
// A parameter row that is a button: a tap runs the owner's handler.

#include "model/ParameterBaseModel.h"

namespace model {

class ParameterButtonModel : public ParameterBaseModel
{
    Q_OBJECT
public:
    using ParameterBaseModel::ParameterBaseModel;

    std::function<void()> clickHandler;
    std::function<bool(bool fix)> rowValidator;

    QString type() const override { return QStringLiteral("Button"); }
    bool refreshValue() override { return false; }
    bool validate(bool fix) override { return rowValidator ? rowValidator(fix) : true; }
    void accept(ParameterVisitor& visitor) override { visitor.visit(*this); }
    bool syncFromSource(bool) override { return false; }

    Q_INVOKABLE void clicked()
    {
        if (clickHandler)
            clickHandler();
    }
};

} // namespace model
