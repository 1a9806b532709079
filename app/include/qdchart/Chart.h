#pragma once
// The top object of the chart library: named data sets, scales, captions and
// free text labels, drawn through a DevicePrimitives into a pixel rectangle.
// Captions, labels and scales take their room first; the data sets draw into
// what is left, the plot area. A chart has no lock: one thread builds and
// draws it (model::ChartModel guards the charts of the screens).

#include "qdchart/AutoScale.h"
#include "qdchart/DataSet.h"
#include "qdchart/TextLabel.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qdchart {

// A title line above (position 1) or below (position 3) the plot; positions
// 0 and 2 take no room and are not drawn.
struct Caption
{
    std::string text = "Holdrio";
    int position = kSideBottom;
    // Horizontal alignment code of drawText.
    int align = kAlignCentre;
    QdColor colour = kPalette[kBlack];

    // Top: moves plot.top down by the text height; bottom: plot.bottom up.
    void reserve(DevicePrimitives& device, ViewPort& plot) const;
    // Top: directly above the plot; bottom: one text height below it, which
    // leaves that height to a bottom axis's labels.
    void draw(DevicePrimitives& device, const ViewPort& plot) const;
};

class Chart
{
public:
    Chart();
    virtual ~Chart();
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;

    // Creates an empty data set (world port -100 to 100) for a new name.
    std::shared_ptr<DataSet> getDataSet(const std::string& name);
    // Empty when the chart holds no data set of that name.
    std::shared_ptr<DataSet> findDataSet(const std::string& name) const;
    // A name already present keeps its data set; the new one is ignored.
    void addDataSet(std::shared_ptr<DataSet> dataSet);
    std::vector<std::string> dataSetNames() const;

    void addScale(std::shared_ptr<AbstractScale> scale);
    void addFixedScale(const std::shared_ptr<DataSet>& dataSet, std::shared_ptr<const StringLabels> labels,
                       int position);
    void clearScales();
    const std::vector<std::shared_ptr<AbstractScale>>& scales() const { return m_scales; }

    void addCaption(const Caption& caption);
    const std::vector<Caption>& captions() const { return m_captions; }
    void addLabel(const TextLabel& label);
    // Captions stay.
    void clearLabels();
    const std::vector<TextLabel>& labels() const { return m_labels; }

    // The whole pass; the plot area it leaves becomes the current view port.
    // An unchanged chart drawn twice gives the same picture.
    void draw(ViewPort rect, DevicePrimitives& device);
    // Captions, labels and scales; shrinks rect to the plot area.
    void drawDecorations(DevicePrimitives& device, ViewPort& rect);
    // The frame with the device's current pen, then the data sets in name order.
    void drawDataSets(DevicePrimitives& device, const ViewPort& rect);
    void drawDataSetsInViewPort(DevicePrimitives& device);

    void setPresetViewPort(const ViewPort& view) { m_presetViewPort = view; }
    const ViewPort& presetViewPort() const { return m_presetViewPort; }
    // The plot area of the last pass; true when it differs from the preset
    // view port (0, 0, 0, 0 unless set), that is once the chart is drawn.
    bool getViewPort(ViewPort& out) const;

    // Handed to the scales the chart creates.
    QdColor gridColour = kPalette[kLightGray];
    QdColor axisColour = kPalette[kDarkGray];
    // Kept for callers.
    QdColor thirdColour = kPalette[kDarkGray];
    // Handed to a bottom and a left automatic scale before each layout.
    int bottomDecimals = 1;
    int leftDecimals = 1;

private:
    std::map<std::string, std::shared_ptr<DataSet>> m_dataSets;
    ViewPort m_presetViewPort;
    ViewPort m_plotViewPort;
    std::vector<std::shared_ptr<AbstractScale>> m_scales;
    std::vector<Caption> m_captions;
    std::vector<TextLabel> m_labels;
};

} // namespace qdchart
