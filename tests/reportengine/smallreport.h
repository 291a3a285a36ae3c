#pragma once

#include <QByteArray>

// A small A5 report (body 128 x 190 mm inside 10 mm margins): a title, a page header
// with the page number, orders with stretching remarks and their positions under a
// header, a summary with the running sum, and a page footer.
inline QByteArray smallReportTemplate(const QByteArray& extraMasterObjects = {}) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="Próba">
  <page size="A5" margins="10 10 10 10"/>
  <font font="DejaVu Sans" size="10"/>
  <band type="title" height="12">
    <text x="0" y="0" width="128" height="8" size="14" bold="true" align="center">Zamówienia [TYTUL]</text>
  </band>
  <band type="pageHeader" height="8">
    <text x="0" y="0" width="60" height="5">Nazwa</text>
    <text x="98" y="0" width="30" height="5" align="right">Strona [STRONA]</text>
    <line x1="0" y1="6" x2="128" y2="6"/>
  </band>
  <band type="masterData" source="zamowienia" height="6" stretch="true">
    <text x="0" y="0" width="60" height="5">[NAZWA]</text>
    <text x="60" y="0" width="40" height="5" wrap="true" stretch="true">[UWAGI]</text>
    <text x="100" y="0" width="28" height="5" align="right">[KWOTA]</text>)" +
           extraMasterObjects + R"(
    <band type="detailHeader" height="5">
      <text x="5" y="0" width="60" height="5" italic="true">Pozycje:</text>
    </band>
    <band type="detailData" source="pozycje" height="5">
      <text x="10" y="0" width="60" height="5">[P_NAZWA]</text>
    </band>
  </band>
  <band type="summary" height="10">
    <text x="60" y="2" width="68" height="6" align="right" bold="true">Razem: [SUMA]</text>
  </band>
  <band type="pageFooter" height="7">
    <text x="0" y="1" width="128" height="5" size="8" align="center">— [STRONA] —</text>
  </band>
</report>
)";
}
