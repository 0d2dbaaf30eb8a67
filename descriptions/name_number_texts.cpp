// The paragraphs about the name number, one for each of 1..9, with the planet that rules it.
#include "descriptions/text_sources.h"

namespace zv::texts {

const std::array<const char *, 10> NameNumberTextsUtf8 = {
    "", // 0: no name number

    // 1, Slunce
    "Jméno s číslem ((1)) nese sílu Slunce a dodává svému nositeli odvahu začínat, rozhodovat a stát v čele. "
    "Takový člověk nerad čeká na pokyn druhých a svůj názor umí obhájit. Jeho slabinou bývá netrpělivost a "
    "sklon přehlížet rady okolí. Jedničku jména posiluje číslo psychiky {1} nebo číslo osudu [1]; vedle "
    "lidí, jimž vládne (2), se však její nositel musí učit naslouchat.",

    // 2, Měsíc
    "Číslo jména ((2)) stojí pod vládou Měsíce. Nositel takového jména je citlivý, vnímavý a přirozeně "
    "diplomatický; náladu ve společnosti vycítí dřív, než kdokoli promluví. Daří se mu ve dvojici a v týmu, "
    "kde může usmiřovat, snadno však podléhá cizím názorům. Intuici mu prohlubuje číslo psychiky {2} nebo "
    "{7}; číslo osudu [1] či silná (8) ho zase učí říci si o své místo.",

    // 3, Mars
    "Jméno s číslem ((3)) je ve znamení Marsu a nese energii, nadšení a chuť se projevit. Jeho nositel bývá "
    "výřečný, tvořivý a společenský a snadno nadchne druhé pro nový nápad. Mars mu však přidává i prudkost: "
    "rychle vzplane, ještě rychleji vychladne a práci často nedotáhne. Vytrvalost mu dodá číslo osudu [4] "
    "nebo klidná (6), kdežto s číslem psychiky {3} jeho temperament nezná mezí.",

    // 4, Merkur
    "Číslo jména ((4)) spojuje nositele s Merkurem v jeho střízlivé, praktické podobě. Člověk s tímto "
    "jménem je spolehlivý, pořádný a pracovitý a potřebuje pevný řád. Věci si nejprve promyslí a ověří, "
    "teprve potom se do nich pustí. Hrozí mu však strnulost a přílišná opatrnost. Oživení mu přinese číslo "
    "psychiky {5} nebo hravá (3), kdežto číslo osudu [4] či [8] jeho vážnost ještě posílí.",

    // 5, Jupiter
    "Jméno s číslem ((5)) patří Jupiteru, planetě rozletu a štěstí. Jeho nositel miluje volnost, cestování a "
    "změny, rutina ho unaví rychleji než kohokoli jiného. Bývá pohotový, vtipný a přizpůsobivý a s lidmi se "
    "sblíží během chvilky. Snadno však těká od jedné věci k druhé a sliby rozdává rychleji, než je plní. "
    "Stabilitu mu dodá číslo osudu [4] nebo vyrovnaná (6); číslo psychiky {5} naopak jeho neklid jen "
    "rozdmýchá.",

    // 6, Venuše a Uran
    "Číslo jména ((6)) je pod dvojí vládou Venuše a Uranu. Venuše dává nositeli smysl pro krásu, harmonii a "
    "péči o blízké, Uran přidává nečekané nápady a touhu zlepšovat věci po svém. Je ochotný, zodpovědný a "
    "laskavý a domov je pro něj středem světa. Úskalím je sklon obětovat se a zasahovat druhým do života. S "
    "číslem psychiky {6} nebo číslem osudu [9] se jeho péče mění v poslání; samostatná (1) ho naopak učí "
    "myslet i na sebe.",

    // 7, Saturn
    "Jméno s číslem ((7)) stojí pod vlivem Saturnu. Jeho nositel je hloubavý, vážný a obrácený do nitra a "
    "potřebuje čas o samotě, aby si věci srovnal. Přitahuje ho filozofie, věda nebo duchovní hledání. "
    "Navenek působí odměřeně, a lidé mu proto často nerozumějí. Vedle čísla psychiky {2} či vlídné (9) se "
    "jeho moudrost otevírá druhým, kdežto číslo osudu [7] ho ještě více uzavírá do sebe.",

    // 8, Pluto
    "Číslo jména ((8)) spojuje nositele s Plutem, planetou moci a proměny. Takový člověk má silnou vůli, "
    "organizační talent a cit pro peníze. Nebojí se odpovědnosti a nese ji i v dobách, kdy jiní ustupují. "
    "Musí si však dávat pozor na tvrdost, touhu ovládat a přehnanou ctižádost. Zmírnit je dokáže číslo "
    "psychiky {2} nebo laskavá (6), kdežto číslo osudu [8] jeho ambice ještě vystupňuje.",

    // 9, Neptun
    "Jméno s číslem ((9)) je ve znamení Neptunu. Jeho nositel je velkorysý, soucitný a idealistický a rád "
    "pomáhá druhým, aniž by čekal odměnu. Bývá umělecky nadaný a má bohatou fantazii. Stinnou stránkou je "
    "zasněnost, sklon utíkat před skutečností a snadné zklamání z lidí. Pevnou půdu pod nohama mu dává číslo "
    "osudu [4] nebo praktická (8); s číslem psychiky {9} se jeho snění o ideálu ještě prohloubí.",
};

} // namespace zv::texts
