#pragma once
// The page and the index of a web site as they must be written, typed line by line with their
// indents, for comparing the written files byte for byte. Values are UTF-8 here; the files are
// Windows-1250 with CR LF.
#include "core/cp1250.h"
#include "descriptions/description_texts.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <array>
#include <string>

namespace expected {

class Text {
  public:
    Text &operator()(int indent, const QString &text)
    {
        mBytes += QByteArray(indent, ' ');
        mBytes += QByteArray::fromStdString(zv::cp1250::fromUtf8(text.toStdString()));
        mBytes += "\r\n";
        return *this;
    }
    // Text without a line end after it.
    Text &part(int indent, const QString &text)
    {
        mBytes += QByteArray(indent, ' ');
        mBytes += QByteArray::fromStdString(zv::cp1250::fromUtf8(text.toStdString()));
        return *this;
    }
    Text &raw(const std::string &cp1250Bytes)
    {
        mBytes += QByteArray::fromStdString(cp1250Bytes);
        return *this;
    }
    QByteArray bytes() const { return mBytes; }

  private:
    QByteArray mBytes;
};

struct Person {
    QString fullName;      // as it appears in the page (already escaped where it must be)
    QString birthDateText; // the same
    QString nameNumber, psycheNumber, destinyNumber;
    QString day;                    // the psyche heading's day
    std::array<int, 10> counts{};   // 1..9 used
    std::array<QString, 10> shares; // "Rel.četnost" values 1..9
};

inline QString n(int value)
{
    return QString::number(value);
}

inline QByteArray page(const Person &p)
{
    Text t;
    t(0, "<HTML>");
    t(2, "<HEAD>");
    t(4, R"(<META HTTP-EQUIV="Content-Type" CONTENT="text/html;charset=windows-1250">)");
    t(4, "<TITLE>Charakteristika jména " + p.fullName + ", datum narození: " + p.birthDateText + "</TITLE>");
    t(0, "<STYLE>");
    t(1, "{");
    t(2, "text-align :justify ;");
    t(2, "}");
    t(0, "</STYLE>");
    t(2, "</HEAD>");
    t(0, R"(<BODY><BASEFONT FACE="sans-serif" SIZE="2">)");
    t(0, "<BR>");

    t(0, R"(<TABLE CELLSPACING="10" WIDTH="80%" ALIGN="center">)");
    t(3, "<TR>");
    t(6,
      R"(<TH ALIGN="center" COLSPAN="2"><B><FONT FACE="Arial" SIZE="6" COLOR="Red">Numerologická charakteristika</FONT></B><BR>)");
    t(3, "<BR><BR>      </TH>");
    t(3, "</TR>");
    t(3, "<TR>");
    t(6, R"(<TD ALIGN="center" VALIGN="TOP" WIDTH="50%">)");
    t(14, R"(<B><FONT COLOR="Blue">Celé jméno:</FONT></B><BR>)");
    t(14, R"(<B><FONT COLOR="Blue">Datum narození:</FONT></B><BR>)");
    t(14, R"(<B><FONT COLOR="Blue">Číslo jména:</FONT></B><BR>)");
    t(14, R"(<B><FONT COLOR="Blue">Číslo psychiky:</FONT></B><BR>)");
    t(14, R"(<B><FONT COLOR="Blue">Číslo osudu:</FONT></B><BR>)");
    t(6, "</TD>");
    t(7, R"(<TD ALIGN="center" VALIGN="TOP" WIDTH="50%">)");
    t(14, "<B>" + p.fullName + "</B><BR>");
    t(15, "<B>" + p.birthDateText + "</B><BR>");
    t(15, "<B>" + p.nameNumber + "</B><BR>");
    t(15, "<B>" + p.psycheNumber + "</B><BR>");
    t(15, "<B>" + p.destinyNumber + "</B><BR>");
    t(6, "</TD>");
    t(3, "</TR>");
    t(3, "<TR>");
    t(6,
      R"(<TD COLSPAN="2"><BR><CENTER><H4><B><FONT COLOR="Fuchsia">Diagram jména:</FONT></B></H4></CENTER>)");
    t(6, "</TD>");
    t(3, "</TR>");
    t(3, "<TR><BR>");
    t(6, R"(<TD ALIGN="center" COLSPAN="2"><IMG SRC="zvdiagram.bmp" BORDER="2">)");
    t(6, "</TD>");
    t(3, "</TR>");
    t(5, "<TR>");
    t(4, R"(<TD ALIGN="center" COLSPAN="2"><BR><H4><B><FONT COLOR="Fuchsia">Statistika:</FONT></B></H4>)");
    t(4, "</TD>");
    t(3, "</TR>");
    t(0, "</TABLE>");

    t(0, R"(<CENTER><TABLE WIDTH="80%">)");
    for (int i = 1; i <= 9; ++i) {
        const QString cell = R"(<TD ALIGN="center" WIDTH="30%"><FONT SIZE="-1">)";
        t(2, "<TR>");
        t(4, cell + "Číslo " + n(i) + "</FONT>");
        t(4, "</TD>");
        t(4, cell + "Četnost: " + n(p.counts[i]) + "</FONT>");
        t(4, "</TD>");
        t(4, cell + "Rel.četnost: " + p.shares[i] + "%</FONT>");
        t(4, "</TD>");
        t(2, "</TR>");
    }
    t(0, "</TABLE>");
    t(0, "<BR><BR><BR><BR><BR><BR><BR><BR>");

    t(0, R"(<TABLE WIDTH="80%">)");
    t(3, "<TR>");
    t(6, R"(<TH><H4><B><FONT COLOR="Fuchsia">Číslo jména )" + p.nameNumber + ":</FONT></B></H4>");
    t(6, "</TH>");
    t(3, "</TR>");
    t(3, "<TR>");
    t.part(6, "<TD>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;")
        .raw(zv::nameNumberTexts()[p.nameNumber.toUInt()])
        .raw("\r\n");
    t(6, "</TD>");
    t(3, "</TR>");

    if (p.psycheNumber != "X") {
        t(0, "</TABLE><BR>");
        t(0, R"(<TABLE WIDTH="80%">)");
        t(3, "<TR>");
        t(6, R"(<TH><H4><B><FONT COLOR="Fuchsia">Číslo psychiky )" + p.psycheNumber + " (" + p.day +
                 ".den v měsíci):</FONT></B></H4>");
        t(6, "</TH>");
        t(3, "</TR>");
        t(3, "<TR>");
        t.part(6, "<TD>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;").raw(zv::psycheTexts()[p.day.toUInt()]).raw("\r\n");
        t(6, "</TD>");
        t(3, "</TR>");
        t(0, "</TABLE><BR>");
    }
    if (p.destinyNumber != "X") {
        t(0, R"(<TABLE WIDTH="80%">)");
        t(3, "<TR>");
        t(6, R"(<TH><H4><B><FONT COLOR="Fuchsia">Číslo osudu )" + p.destinyNumber + ":</FONT></B></H4>");
        t(6, "</TH>");
        t(3, "</TR>");
        t(3, "<TR>");
        t.part(6, "<TD>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;")
            .raw(zv::destinyTexts()[p.destinyNumber.toUInt()])
            .raw("\r\n");
        t(6, "</TD>");
        t(3, "</TR>");
        t(0, "</TABLE><BR>");
        t(0, "</BODY>");
    }
    return t.bytes();
}

// The index of a site: its head, one row per (page name, date text), its tail.
inline QByteArray index(const QList<QPair<QString, QString>> &rows, const QString &webAddress)
{
    Text t;
    t(0, R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Final//CZ">)");
    t(0, "<HTML>");
    t(0, "<HEAD>");
    t(4, R"(<META HTTP-EQUIV="Content-Type" CONTENT="text/html;charset=windows-1250">)");
    t(4, "<TITLE>Numerologické charakteristiky</TITLE>");
    t(0, "</HEAD>");
    t(0,
      R"(<BODY TEXT="White" LINK="Black" TOPMARGIN="0" BOTTOMMARGIN="0" RIGHTMARGIN="0" LEFTMARGIN="0" BACKGROUND="zvpozadi.gif">)");
    t(0, R"(<BASEFONT FACE="serif" SIZE="5" COLOR="Yellow">)");
    t(0, R"(<CENTER><IMG SRC="zvnadpis.gif" ALIGN="texttop" USEMAP="#nadpis"></CENTER>)");
    t(0, "<BR><BR><BR><BR><BR><BR><BR><BR>");
    t(0,
      R"(<CENTER><B><FONT FACE="Times New Roman" SIZE="5" COLOR="Red">Odkazy na charakteristiky jmen:</FONT></B></CENTER>)");
    t(0, R"(<CENTER><TABLE WIDTH="80%">)");
    for (const auto &[name, date] : rows) {
        t(3, "<TR>");
        t(6, R"(<TD ALIGN="center" WIDTH="33%"><A HREF=")" + name + "/" + name +
                 R"(.htm" TARGET="_blank" TITLE="Datum narození: )" + date + R"("><FONT COLOR="White">)" +
                 name + "</FONT></A>");
        t(6, "</TD>");
        t(3, "</TR>");
    }
    t(0, "</TABLE>");
    t(0, "</CENTER>");
    t(0, R"(<MAP  NAME="nadpis">)");
    t(0, R"(<AREA SHAPE="RECT" COORDS="25,15,420,45" HREF=")" + webAddress + R"(" TARGET="_blank" >)");
    t(0, "</MAP>");
    t(0, "</BODY>");
    t(0, "</HTML>");
    t(0, "");
    return t.bytes();
}

} // namespace expected
