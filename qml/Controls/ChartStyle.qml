import ORV.Controls 1.0 as Kit

// The application's chart style: the kit's values.
Kit.ChartStyle {}
