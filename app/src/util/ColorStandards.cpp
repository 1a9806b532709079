#include "util/ColorStandards.h"

const ColorStandard g_colorStandards[kColorStandardCount] = {
    {0, "", "", ""},                                                                      // eColorScale_none
    {1, "AV", "Anisidine value", "DIN ISO 6885:2016, DGF C-VI 6e, AOCS Cd 18-90 (2017)"}, // eColorScale_av
    {2, "°SRM,EBC Units", "ASBC",
     "ASBC Method Beer-10 (2015), ASBC Method Wort-9 (2010)"},           // eColorScale_asbc
    {3, "", "ASTM color", "ASTM D6045-02"},                              // eColorScale_astm
    {4, "", "Chromaticity", "CIE 015:2018"},                             // eColorScale_chromaticity
    {5, "", "CIE color distance", "CIE 015:2018"},                       // eColorScale_ciecolordiff
    {6, "", "CIELab", "CIE 015:2018"},                                   // eColorScale_cielab
    {7, "", "CIELuv", "CIE 015:2018"},                                   // eColorScale_cieluv
    {8, "mg l⁻¹ Pt,mg/l Pt/Co,CU", "Color 410", "DIN EN ISO 7887:2011"}, // eColorScale_color410
    {9, "m⁻¹", "Color EN 7887", "DIN EN ISO 7887:2011 – Method B"},      // eColorScale_color7887
    {10, "EBC Units", "EBC",
     "MEBAK Method 2.13.2 (2012), EBC Method 8.5 (2000), EBC Method 9.6 (2000)"}, // eColorScale_ebc
    {11, "", "Gardner color", "ASTM D6166-12, DIN EN ISO 4630:2016"},             // eColorScale_gardner
    {12, "", "Glories", ""},                                                      // eColorScale_glories
    {13, "", "APHA", "ASTM D1209-05"},                                            // eColorScale_hazen
    {14, "", "Hess-Ives", "DGK Test Method F 050.2 (1992)"},                      // eColorScale_hessives
    {15, "", "Iodine Color Number", "DIN 6162:2014-09, DGF C-IV 4a (98)"},        // eColorScale_iodine
    {16, "", "OIV CIELAB Winecolor", "Method OIV-MA-AS2-11:R2006"},               // eColorScale_oivwine
    {17, "m⁻¹", "SAC µ(254) corr.", "DIN 38404-3:2011"},                          // eColorScale_sacu254corr
    {18, "m⁻¹", "SAC µ(254)", "DIN 38404-3:2011"},                                // eColorScale_sacu254
    {19, "m⁻¹", "SAC α(254)", "DIN 38404-3:2005"},                                // eColorScale_saca254
    {20, "m⁻¹", "SAC α(436)",
     "EU Drinking Water Directive 98/83/EU, DIN EN ISO 7887:2011 – Method B"}, // eColorScale_saca436
    {21, "", "Saybolt", "ASTM D6045-02, ASTM D156-15"},                        // eColorScale_saybolt
    {22, "IU₇.₀", "Sugar Color GS1/3-7", ""},                                  // eColorScale_sugar137
    {23, "IU", "Sugar Color GS2/3-10", ""},                                    // eColorScale_sugar2310
    {24, "IU₇.₀", "Sugar Color GS2/3-9", ""},                                  // eColorScale_sugar239
    {25, "IU₇.₀", "Sugar Color GS9/1/2/3-8", ""},                              // eColorScale_sugar91238
    {26, "", "Tristimulus", "CIE 015:2018"},                                   // eColorScale_tv
    {27, "", "Transmittances Tx, Ty, Tz", "DIN EN 1557:1997"},                 // eColorScale_txtytz
    {28, "cm⁻¹", "UV Absorption 254", "APHA 5910 (2011)"},                     // eColorScale_uvabs254
    {29, "cm⁻¹", "UV Abs.Org.Const.", "APHA 5910 (2011)"},                     // eColorScale_orgconst
    {30, "", "Yellowness-Index", "ASTM E313-15"},                              // eColorScale_yellowness
};

const ColorStandard* findColorStandard(int scale)
{
    if (scale < 0 || scale >= kColorStandardCount)
        return nullptr;
    return &g_colorStandards[scale];
}
