// The paragraphs about the psyche number, one for every day of the month. Each day has its own text,
// written about the psyche number the day reduces to; the digits of a two-digit day colour it.
#include "descriptions/text_sources.h"

namespace zv::texts {

const std::array<const char *, 32> PsycheTextsUtf8 = {
    "", // 0: no day
    // 1: psyche {1}
    "Kdo přišel na svět prvního dne v měsíci, nese číslo psychiky {1} v nejčistší podobě. "
    "Uvnitř takového člověka hoří touha být první, rozhodovat sám za sebe a nechodit "
    "vyšlapanými cestami. Má silnou vůli, jedná rychle a nerad čeká na souhlas druhých. Jeho "
    "nejhlubším přáním je uznání za to, co vytvořil vlastníma rukama. Kritiku nese těžce, "
    "protože raní jeho hrdost, ale po chvíli se zvedne a jde dál. Celý život se učí hlavně "
    "tomu, že naslouchat neznamená prohrát.",
    // 2: psyche {2}
    "Kdo se narodil druhého dne v měsíci, má číslo psychiky {2}, číslo citu, vnímavosti a "
    "spolupráce. Jeho vnitřní život je bohatý na dojmy, sny a tušení; často pozná, co druzí "
    "cítí, dřív, než to sami dají najevo. Nejvíce si přeje harmonii a blízkost, v hádkách a v "
    "chladu chřadne. Bývá laskavý a ochotný, ale snadno se nechá ovlivnit a někdy se pro "
    "svatý klid vzdá vlastního názoru. Jeho nálady se střídají jako fáze Měsíce. Sílu nachází "
    "v tichu, v přírodě a u lidí, kterým může důvěřovat.",
    // 3: psyche {3}
    "Kdo se narodil třetího dne v měsíci, nese číslo psychiky {3}, číslo radosti, tvořivosti "
    "a sebevyjádření. Jeho mysl je živá a plná nápadů; rád mluví, píše či zpívá a dává "
    "najevo, co v něm je. Touží být viděn a oceněn, a když se mu dostane potlesku, rozkvete. "
    "Je optimista, který dokáže rozveselit i unavenou společnost. Stinnou stránkou bývá "
    "roztěkanost a sklon začínat víc věcí, než dokáže dokončit. Smutek u něj netrvá dlouho, "
    "ale pod veselou maskou se někdy skrývá citlivější duše, než by se zdálo.",
    // 4: psyche {4}
    "Kdo se narodil čtvrtého dne v měsíci, má číslo psychiky {4}, číslo pevných základů, řádu "
    "a poctivé práce. Jeho vnitřní svět potřebuje jasná pravidla a předvídatelnost; zmatek v "
    "něm vyvolává neklid. Je spolehlivý, trpělivý a důkladný, a co slíbí, to splní. Zároveň v "
    "sobě nosí tichou nezávislost a má vlastní názor, který nemění jen proto, že je "
    "nepopulární. Přeje si jistotu domova a uznání za vykonanou práci. Když je pod tlakem, "
    "stává se tvrdohlavým. Radost mu dělají věci, které vydrží.",
    // 5: psyche {5}
    "Kdo se narodil pátého dne v měsíci, nese číslo psychiky {5}, číslo pohybu, zvědavosti a "
    "svobody. Jeho mysl je rychlá a neklidná, neustále hledá nové podněty, cesty a "
    "zkušenosti. Snadno navazuje kontakty a umí se přizpůsobit téměř každé společnosti. "
    "Nejvíc si přeje volnost a nesnáší pocit, že je spoután povinnostmi nebo rutinou. Reaguje "
    "pohotově, někdy až zbrkle. Jeho slabinou je netrpělivost a sklon odcházet od rozdělané "
    "práce. Když najde oblast, která ho skutečně zajímá, dokáže v ní vyniknout.",
    // 6: psyche {6}
    "Kdo se narodil šestého dne v měsíci, má číslo psychiky {6}, číslo lásky, krásy a "
    "souladu. Jeho vnitřní život se točí kolem domova a blízkých: rodiny, přátel a partnera. "
    "Touží milovat a být milován a pro druhé se dokáže hodně obětovat. Má vyvinutý smysl pro "
    "krásu, rád se obklopuje hezkými věcmi a hudbou. Spory ho hluboce znepokojují, a proto "
    "často ustupuje. Někdy se příliš stará o ostatní a zapomíná na sebe. Jeho laskavost a "
    "vlídnost mu otevírají srdce lidí.",
    // 7: psyche {7}
    "Kdo se narodil sedmého dne v měsíci, nese číslo psychiky {7}, číslo ticha, hloubky a "
    "hledání. Jeho mysl se ráda noří do otázek, na které není snadná odpověď, a vnímá "
    "skutečnost jinak než ostatní. Bývá zamyšlený, intuitivní a často má silný vztah k "
    "duchovnu, k přírodě nebo k vodě. Přeje si pochopit smysl věcí a potřebuje dost samoty, "
    "aby mohl načerpat síly. Ve společnosti působí zdrženlivě, ale blízkým přátelům otevírá "
    "bohatý vnitřní svět. Na povrchnost reaguje odtažitostí.",
    // 8: psyche {8}
    "Kdo se narodil osmého dne v měsíci, má číslo psychiky {8}, číslo vytrvalosti, "
    "odpovědnosti a síly. Jeho vnitřní život je vážný a hluboký, i když o něm nerad mluví. "
    "Mnoho věcí si musí vybojovat, ale to, co získá, si dokáže udržet. Touží po úspěchu, "
    "uznání a pevném postavení a je ochoten pro ně tvrdě pracovat. Bývá spravedlivý a přísný "
    "k sobě i k ostatním. Často je nepochopen a pokládán za chladného, přestože cítí velmi "
    "silně. Jeho odměna přichází pozdě, ale trvá.",
    // 9: psyche {9}
    "Kdo se narodil devátého dne v měsíci, nese číslo psychiky {9}, číslo energie, odvahy a "
    "završení. Jeho vnitřní svět je plný síly a nadšení; jakmile se pro něco rozhodne, jde za "
    "tím celým srdcem. Bývá bojovný, přímý a nesnáší nespravedlnost, zvláště vůči slabším. "
    "Touží po velkých činech a po ideálech, které přesahují jeho vlastní život. Reaguje "
    "rychle a prudce, jeho hněv však brzy vyprchá. Potřebuje se naučit trpělivosti a rozvaze, "
    "aby jeho energie nepřišla nazmar.",
    // 10: psyche {1}
    "Lidé narození desátého dne mají číslo psychiky {1}, ale jejich (1) stojí vedle nuly, "
    "která její sílu znásobuje a otevírá ji novým začátkům. Člověk narozený toho dne má v "
    "sobě odvahu začínat vždy znovu; neúspěch pro něj není koncem, nýbrž výzvou. Touží po "
    "nezávislosti a po díle, které ponese jeho jméno. Bývá sebevědomý, někdy až panovačný, a "
    "těžko snáší, když mu někdo mluví do plánů. V hloubi duše hledá někoho, kdo jeho cestu "
    "přijme bez výhrad. Nejlépe se mu daří tam, kde smí vést vlastním příkladem.",
    // 11: psyche {2}
    "Jedenáctý den zdvojuje (1) a součet obou jedniček vede k {2}. V člověku narozeném toho "
    "dne se potkává silná vůle se zvláštní citlivostí, a proto bývá jeho vnitřní svět plný "
    "napětí. Má výraznou intuici, někdy až prorockou, a silně vnímá atmosféru míst i lidí. "
    "Žije pro své ideály a chce, aby jeho život měl vyšší smysl. Každá nespravedlnost ho "
    "zasáhne hlouběji než ostatní. Potřebuje se naučit chránit svou jemnou duši před přemírou "
    "podnětů a důvěřovat svému vnitřnímu hlasu, který ho zřídka klame.",
    // 12: psyche {3}
    "Dvanáctý den spojuje samostatnou (1) s vnímavou (2) a jejich součtem je {3}. Kdo se "
    "narodil toho dne, umí jednat sám i ve spolupráci a jeho tvořivost vyrůstá z "
    "porozumění druhým. Má dar slova a umí přesvědčit; často se stává tím, kdo ostatním "
    "vysvětluje a inspiruje je. Přeje si, aby jeho myšlenky měly ohlas. Když se cítí "
    "nepochopen, uzavírá se a bývá kousavý. Je v něm kus obětavosti: pro věc, které věří, "
    "se dokáže vzdát pohodlí. Svou sílu objeví, když přestane hledat souhlas u všech.",
    // 13: psyche {4}
    "Třináctý den spojuje průbojnou (1) s tvořivou (3) a jejich součet dává {4}. Člověk "
    "narozený toho dne má v sobě energii a nápady, ovoce mu však přinesou teprve tehdy, když "
    "je ukotví v poctivé práci. Bývá pracovitý, houževnatý a nebojí se začít znovu od "
    "základů. Vnitřně touží po přetváření a obnově, nechce nechat věci tak, jak jsou. "
    "Omezování v něm probouzí vzdor. Někdy je k sobě příliš přísný a neumí odpočívat. Pomáhá "
    "mu, když svou sílu spojí s trpělivostí a nechá věcem čas dozrát.",
    // 14: psyche {5}
    "Čtrnáctý den spojuje rozhodnou (1) s pevnou (4) a jejich součet vede k {5}. Kdo se "
    "narodil toho dne, touží po změně, ale chce, aby měla smysl a pevný základ. Je bystrý, "
    "obchodně nadaný a umí rychle vyhodnotit příležitost. Rád riskuje, i když si to navenek "
    "nepřizná. Vnitřně prožívá neustálý souboj mezi touhou po dobrodružství a potřebou "
    "jistoty. Jakékoli svazování snáší jen těžko. Štěstí mu přináší umírněnost a ochota "
    "poučit se ze svých chyb dřív, než se začnou opakovat.",
    // 15: psyche {6}
    "Patnáctý den spojuje samostatnou (1) s neklidnou (5) a jejich součet dává {6}. Člověk "
    "narozený toho dne má v sobě přitažlivost a šarm, jimiž si snadno získává ostatní. Je "
    "družný, má rád pohodlí a krásné věci a umí si užívat života. Vnitřně touží po "
    "harmonii a po vztahu, v němž by mohl zůstat sám sebou. Bývá velkorysý, ale na nevděk "
    "reaguje citlivě. Má nadání pro umění i pro obchod. Jeho úkolem je nacházet rovnováhu "
    "mezi požitkem a odpovědností vůči těm, kdo na něm závisejí.",
    // 16: psyche {7}
    "Šestnáctý den spojuje rozhodnou (1) s láskyplnou (6) a jejich součtem je {7}. Kdo se "
    "narodil toho dne, prožívá vše hluboce a citlivě, ale navenek si drží odstup. Je "
    "přemýšlivý, vnímavý a má zvláštní schopnost tušit, co přijde. Jeho život často přináší "
    "nečekané zvraty, které ho nutí hledat oporu v sobě samém. Touží po pravdě a po vztazích "
    "bez přetvářky. Když je zklamán, uzavírá se do sebe. Dokáže vstát z trosek moudřejší, než "
    "byl, a začít stavět znovu.",
    // 17: psyche {8}
    "Sedmnáctý den spojuje ctižádostivou (1) s hloubavou (7) a jejich součet vede k {8}. "
    "Člověk narozený toho dne má silného ducha, který se nezalekne překážek. Jeho cíle jsou "
    "vysoké a cesta k nim vede přes trpělivou práci a sebekázeň. Vnitřně touží po tom, aby po "
    "něm zůstalo něco trvalého. Bývá klidný a důstojný, ale pod povrchem v něm doutná velká "
    "vášeň. Na zradu reaguje chladným odstupem. Je věrný svým zásadám, i když ho to něco "
    "stojí, a právě tím si získává úctu.",
    // 18: psyche {9}
    "Osmnáctý den spojuje průbojnou (1) s vytrvalou (8) a jejich součet dává {9}. Kdo se "
    "narodil toho dne, má silnou vůli a neobyčejnou schopnost prosadit se i v nepříznivých "
    "podmínkách. Vnitřně však svádí mnoho bojů, zvláště sám se sebou. Touží být pánem "
    "svého osudu a těžko snáší, když ho někdo řídí. Bývá ochráncem slabších a dokáže být "
    "velmi obětavý. V hněvu ovšem mluví ostře a později toho lituje. Jeho cestou je "
    "proměnit bojovnost v tvořivou sílu, která staví a nebourá.",
    // 19: psyche {1}
    "Devatenáctý den spojuje (1) a (9), začátek a završení, a jejich součet se přes desítku "
    "vrací k {1}. Člověk narozený toho dne v sobě nosí zkušenost, jako by už jednou celou "
    "cestu prošel a nyní ji začínal znovu s větší moudrostí. Je ctižádostivý a vytrvalý, ale "
    "jeho ctižádost má i ušlechtilý rozměr: chce, aby jeho úspěch pomohl i ostatním. Vnitřně "
    "bývá neklidný, dokud nenajde smysl toho, co dělá. Křivda ho rozpálí a dlouho na ni "
    "nezapomene. Šťastnějším ho učiní schopnost přijímat pomoc od druhých.",
    // 20: psyche {2}
    "Lidé narození dvacátého dne mají číslo psychiky {2}; jejich (2) doprovází nula, která "
    "její jemnost ještě zesiluje. Jsou to povahy mimořádně vnímavé, diplomatické a ochotné "
    "pomáhat. Často stojí v pozadí a drží pohromadě rodinu, kolektiv či přátelství, aniž by "
    "za to čekali uznání. Přejí si být potřební a milovaní; pochvala je pro ně lékem, "
    "lhostejnost jedem. Snadno se dojmou a těžko odmítají, což jiní někdy zneužijí. Největší "
    "odměnou je pro ně klidný domov a pocit, že druhým usnadnili cestu.",
    // 21: psyche {3}
    "Dvacátý první den staví jemnou (2) před rozhodnou (1) a obě se sčítají do {3}. Kdo se "
    "narodil toho dne, bývá společenský, přizpůsobivý a plný chuti do života. Rád cestuje, "
    "poznává nové lidi a rychle si získává jejich sympatie. Vnitřně touží po úspěchu, který "
    "by přišel přirozeně, bez zbytečného boje. Snadno mění nálady a nic ho neubíjí tolik jako "
    "nuda a stereotyp. Má talent proměnit obtíže v příležitost a často uspěje tam, kde to "
    "jiní dávno vzdali.",
    // 22: psyche {4}
    "Dvacátý druhý den zdvojuje citlivou (2) a obě dvojky spolu dávají {4}. Člověk narozený "
    "toho dne spojuje jemné vnímání s praktickým rozumem. Dokáže vidět velký plán i drobné "
    "kroky, které k němu vedou, a často buduje něco, co ho přežije. Přeje si stabilitu a "
    "smysluplnou práci. Nese v sobě velkou odpovědnost a někdy se pod její tíhou uzavírá. "
    "Neupřímnost ho spolehlivě odradí. Jeho vnitřní klid roste s tím, jak se učí sdílet "
    "starosti s druhými.",
    // 23: psyche {5}
    "Dvacátý třetí den spojuje vnímavou (2) s veselou (3) a jejich součtem je {5}. Kdo se "
    "narodil toho dne, bývá okouzlující, výřečný a oblíbený ve společnosti. Má dar komunikace "
    "a rychle se učí, zvláště jazykům a všemu, co souvisí s lidmi. Touží po pestrém životě "
    "plném cest a setkání. Mívá proměnlivé nálady a samotu snáší těžko. Bývá štědrý a ochotný "
    "pomoci, pokud ho nikdo nesvazuje. Často se ocitne ve správnou chvíli na správném místě, "
    "protože je otevřený všemu novému.",
    // 24: psyche {6}
    "Dvacátý čtvrtý den pojí jemnou (2) se spolehlivou (4) a jejich součet je {6}. Člověk "
    "narozený toho dne je starostlivý, věrný a velmi oddaný své rodině. Dokáže vytvořit "
    "domov, kam se ostatní rádi vracejí. Přeje si klid, jistotu a lásku, o kterou se nemusí "
    "bát. Je vytrvalý, trpělivý a nerad mění zaběhnuté pořádky. Když se cítí nedoceněn, stává "
    "se tiše smutným a vyčítavým. Rozkvétá tam, kde může o někoho pečovat a kde se mu jeho "
    "péče vrací.",
    // 25: psyche {7}
    "Dvacátý pátý den spojuje vnímavou (2) se zvídavou (5) a obě se sčítají do {7}. Kdo se "
    "narodil toho dne, má pronikavý rozum a zároveň citlivou intuici. Rád zkoumá, čte a "
    "rozmlouvá o věcech, které jiné nezajímají. Nedá si pokoj, dokud nenajde odpověď na "
    "otázky, jež si klade. Přeje si svobodu myšlení a klid na práci. Někdy se obává, že ho "
    "ostatní nepochopí, a proto o svých pocitech mlčí. Daří se mu tam, kde může spojit vědění "
    "s vnitřním tušením.",
    // 26: psyche {8}
    "Dvacátý šestý den pojí citlivou (2) s láskyplnou (6) a jejich součet dává {8}. Člověk "
    "narozený toho dne nese velkou odpovědnost vůči blízkým a často pro ně obětuje vlastní "
    "pohodlí. Je pracovitý, rozvážný a umí hospodařit. Přeje si jistotu a uznání, ale "
    "nerad o ně žádá. Jeho vnitřní svět bývá zatížen starostmi, které si nechává pro sebe. "
    "Když se cítí ohrožen, stává se podezíravým. Štěstí nachází v přátelství, které "
    "obstojí i ve zkouškách.",
    // 27: psyche {9}
    "Dvacátý sedmý den přivádí jemnou (2) k moudré (7) a obě se slévají do {9}. Kdo se "
    "narodil toho dne, spojuje odvahu s hlubokým porozuměním pro druhé. Má přirozenou "
    "autoritu a lidé se na něj obracejí o radu. Vnitřně touží pomáhat a zanechat svět o něco "
    "lepší, než jej našel. Bývá velkorysý, soucitný a má sklon k idealismu. Když se setká s "
    "nevděkem, trápí se, ale jeho víra v dobro nezmizí. Umí vést druhé bez nátlaku, a v tom "
    "je jeho síla.",
    // 28: psyche {1}
    "Dvacátý osmý den spojuje jemnou a vnímavou (2) s pevnou a vytrvalou (8) a jejich součet "
    "deset se redukuje na {1}. Člověk narozený toho dne působí navenek klidně a rozvážně, ale "
    "uvnitř má silnou potřebu vést a rozhodovat. Umí naslouchat a vycítit náladu druhých, což "
    "mu pomáhá získávat si je pro své záměry. Přeje si pevné zázemí a hmotné jistoty, aby se "
    "mohl plně věnovat svým cílům. Když je zahnán do kouta, dokáže být nečekaně tvrdý. Jeho "
    "silou je trpělivost, jeho slabinou občasná neústupnost.",
    // 29: psyche {2}
    "Dvacátý devátý den přináší setkání citlivé (2) a velkorysé (9), jejichž součet se přes "
    "zdvojenou jedničku vrací k {2}. Kdo se narodil toho dne, prožívá vše naplno: radost i "
    "smutek v něm zní silněji než v ostatních. Je idealista, má bohatou fantazii a často i "
    "umělecké nadání. Touží po hluboké lásce a po porozumění beze slov. Jeho reakce bývají "
    "nečekané, od velké laskavosti po náhlou uraženost. Učí se rovnováze mezi snem a všedním "
    "dnem.",
    // 30: psyche {3}
    "Lidé narození třicátého dne mají číslo psychiky {3}; výrazová síla jejich (3) je tu "
    "umocněna nulou. Jejich mysl je bystrá, představivost bohatá a řeč pohotová. Touží po "
    "svobodě projevu a nesnášejí, když je někdo umlčuje nebo přehlíží. Bývají kritičtí, "
    "zvlášť když mají pocit, že ostatní nepracují tak rychle jako oni. Uvnitř jsou však vřelí "
    "a věrní přátelé. Potřebují se naučit dotahovat své nápady do konce a dopřát si klid, z "
    "něhož jejich tvořivost čerpá.",
    // 31: psyche {4}
    "Lidé narození třicátého prvního dne mají číslo psychiky {4}, v němž se snoubí hravá (3) "
    "a samostatná (1). Jsou praktičtí, vynalézaví a umějí z mála vytvořit mnoho. Mají rádi "
    "pořádek, ale nejsou suchopární: jejich řád nese i kus fantazie a humoru. Touží po pevném "
    "zázemí a po přátelích, na které se dá spolehnout. Změny přijímají pomalu a po svém. "
    "Bývají věrní, ale když je někdo zklame, jen těžko mu znovu otevřou dveře. Daří se jim v "
    "trpělivé, dlouhodobé práci.",
};

} // namespace zv::texts
