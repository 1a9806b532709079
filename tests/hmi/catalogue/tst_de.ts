<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
  <context>
    <name></name>
    <message>
      <source>vuviz_eSampleIDType_FixedStr</source>
      <translation>Fest</translation>
    </message>
    <message>
      <source>vuviz_measurement_text</source>
      <translation>Messung</translation>
    </message>
    <message>
      <source>helpText_188_methodName</source>
      <translation>Name der Methode, wie ihn die Methodenliste zeigt.</translation>
    </message>
    <message>
      <source>vuviz_ePathLengthType_FixedStr</source>
      <translation>Fest</translation>
    </message>
    <message>
      <source>vuviz_common_boolean_yes_text</source>
      <translation>Ja</translation>
    </message>
  </context>
</TS>
