<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>nz330::ChannelChoicePanel</name>
    <message>
        <source>Wybór częstotliwości pracy nadajnika NZ330</source>
        <translation>Choice of the NZ330 transmitter&apos;s working frequency</translation>
    </message>
    <message>
        <source>Częstotliwość A:</source>
        <translation>Frequency A:</translation>
    </message>
    <message>
        <source>Częstotliwość B:</source>
        <translation>Frequency B:</translation>
    </message>
    <message>
        <source>Częstotliwość C:</source>
        <translation>Frequency C:</translation>
    </message>
    <message>
        <source>Częstotliwość D:</source>
        <translation>Frequency D:</translation>
    </message>
    <message>
        <source>Ustaw</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>nz330::ChannelFrequenciesPanel</name>
    <message>
        <source>Programowanie częstotliwości i hasła operatora (kod PIN)</source>
        <translation>Programming of the frequencies and the operator password (PIN code)</translation>
    </message>
    <message>
        <source>Czestotliwość %1:</source>
        <translation>Frequency %1:</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>nz330::HelpMenu</name>
    <message>
        <source>Po&amp;moc</source>
        <translation>Hel&amp;p</translation>
    </message>
    <message>
        <source>Instrukcja obsługi</source>
        <translation>User manual</translation>
    </message>
</context>
<context>
    <name>nz330::HistoryModel</name>
    <message>
        <source>(ustaw)</source>
        <translation>(set)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Procedura</source>
        <translation>Procedure</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Numer nadajnika</source>
        <translation>Transmitter number</translation>
    </message>
    <message>
        <source>Częstotliwość</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Outcome</translation>
    </message>
</context>
<context>
    <name>nz330::HistoryWindow</name>
    <message>
        <source>Port: %1 %2   Wersja nadajnika: %3</source>
        <translation>Port: %1 %2   Transmitter version: %3</translation>
    </message>
    <message>
        <source>Plik ustawień: %1</source>
        <translation>Settings file: %1</translation>
    </message>
    <message>
        <source>Częstotliwość: %1 MHz</source>
        <translation>Frequency: %1 MHz</translation>
    </message>
    <message>
        <source>Wysłano pakiet ustawienia częstotliwości</source>
        <translation>The set-frequency packet was sent</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Pakiety: %1</source>
        <translation>Packets: %1</translation>
    </message>
    <message>
        <source>Plik historii zmienił się od odczytu: naciśnij „Odśwież” !!!</source>
        <translation>The history file has changed since it was read: press “Refresh” !!!</translation>
    </message>
    <message>
        <source>Historia programowania</source>
        <translation>Programming history</translation>
    </message>
    <message>
        <source>Eksportuj do CSV…</source>
        <translation>Export to CSV…</translation>
    </message>
    <message>
        <source>Zaznaczone wpisy; bez zaznaczenia wszystkie widoczne</source>
        <translation>The selected records; without a selection all those shown</translation>
    </message>
    <message>
        <source>Drukuj protokół</source>
        <translation>Print protocol</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Daty od:</source>
        <translation>Dates from:</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Wszystkie wyniki</source>
        <translation>All outcomes</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>System:</translation>
    </message>
    <message>
        <source>do:</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>Numer nadajnika:</source>
        <translation>Transmitter number:</translation>
    </message>
    <message>
        <source>Wynik:</source>
        <translation>Outcome:</translation>
    </message>
    <message>
        <source>Wszystkie systemy</source>
        <translation>All systems</translation>
    </message>
    <message>
        <source>Wpisów: %1 z %2</source>
        <translation>Records: %1 of %2</translation>
    </message>
    <message>
        <source>Wyeksportowano wpisów: %1 do %2</source>
        <translation>Records exported: %1 to %2</translation>
    </message>
    <message>
        <source>Nie zapisano pliku %1: %2 !!!</source>
        <translation>File %1 not saved: %2 !!!</translation>
    </message>
    <message>
        <source>Odpowiedź nadajnika: &quot;%1&quot;</source>
        <translation>Transmitter&apos;s reply: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>nz330::InstallerRecords</name>
    <message>
        <source>Następny numer nadajnika: %1</source>
        <translation>Next transmitter number: %1</translation>
    </message>
    <message>
        <source>Numeracja zatrzymana na %1</source>
        <translation>Numbering stopped at %1</translation>
    </message>
    <message>
        <source>Numeracja: brak numeru nadajnika</source>
        <translation>Numbering: no transmitter number</translation>
    </message>
    <message>
        <source>&amp;Historia</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>Historia programowania…</source>
        <translation>Programming history…</translation>
    </message>
    <message>
        <source>Numeracja seryjna</source>
        <translation>Series numbering</translation>
    </message>
    <message>
        <source>Po poprawnym zapisie numer nadajnika przechodzi na następny</source>
        <translation>After a correct write the transmitter number moves on to the next</translation>
    </message>
    <message>
        <source>Odłączono %1</source>
        <translation>Disconnected %1</translation>
    </message>
    <message>
        <source>Podłączono %1 (%2)</source>
        <translation>Connected %1 (%2)</translation>
    </message>
    <message>
        <source>Nowe porty: %1</source>
        <translation>New ports: %1</translation>
    </message>
</context>
<context>
    <name>nz330::Language</name>
    <message>
        <source>opcja --lang wymaga wartości: pl albo en</source>
        <translation>option --lang needs a value: pl or en</translation>
    </message>
    <message>
        <source>nieznany język &quot;%1&quot; (--lang pl albo en)</source>
        <translation>unknown language &quot;%1&quot; (--lang pl or en)</translation>
    </message>
</context>
<context>
    <name>nz330::MainWindow</name>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Częstotliwość:</source>
        <translation>Frequency:</translation>
    </message>
    <message>
        <source>Port COM:</source>
        <translation>COM port:</translation>
    </message>
    <message>
        <source>Odczyt ustaweń z nadajnika</source>
        <translation>Read settings from the transmitter</translation>
    </message>
    <message>
        <source>Zapis ustawień do nadajnika</source>
        <translation>Write settings to the transmitter</translation>
    </message>
    <message>
        <source>Postęp transmisji</source>
        <translation>Transmission progress</translation>
    </message>
    <message>
        <source>Nie wykryto portów COM</source>
        <translation>No COM ports found</translation>
    </message>
    <message>
        <source>      Radiowy Nadajnik Alarmowy
<byte value="xd"/><byte value="xd"/>    Program nadzorczy instalatora
<byte value="xd"/><byte value="xd"/>                   Wersja 4.1 
<byte value="xd"/><byte value="xd"/>(Wersja dla nadajników serii S i K)</source>
        <translation>      Radio Alarm Transmitter
<byte value="xd"/><byte value="xd"/>    Installer&apos;s setup program
<byte value="xd"/><byte value="xd"/>                   Version 4.1 
<byte value="xd"/><byte value="xd"/>(Version for series S and K transmitters)</translation>
    </message>
    <message>
        <source>Okno zamknie się po zakończeniu transmisji - </source>
        <translation>The window will close when the transmission ends - </translation>
    </message>
    <message>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Załaduj ustawienia z dysku</source>
        <translation>Load settings from disk</translation>
    </message>
    <message>
        <source>Zapisz ustawienia na dysk</source>
        <translation>Save settings to disk</translation>
    </message>
    <message>
        <source>Wybór systemu</source>
        <translation>System choice</translation>
    </message>
    <message>
        <source>Częstotliwość</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Wybór częstotliwości</source>
        <translation>Frequency choice</translation>
    </message>
    <message>
        <source>Programowanie częstotliwości</source>
        <translation>Frequency programming</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Informacje</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>Dodatki</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Uruchom wersję DOS-ową</source>
        <translation>Run the DOS version</translation>
    </message>
</context>
<context>
    <name>nz330::ManualWindow</name>
    <message>
        <source>NZ330 - Instrukcja obsługi</source>
        <translation>NZ330 - User manual</translation>
    </message>
    <message>
        <source>Nawigacja</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Wstecz</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Dalej</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Spis treści</source>
        <translation>Contents</translation>
    </message>
</context>
<context>
    <name>nz330::ManufacturerCodeDialog</name>
    <message>
        <source>Podaj kod producenta PIN2</source>
        <translation>Enter the manufacturer code PIN2</translation>
    </message>
    <message>
        <source>Wprowadź kod producenta (PIN2) dla wersji: %1</source>
        <translation>Enter the manufacturer code (PIN2) for version: %1</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>nz330::PanelStatusBar</name>
    <message>
        <source>Przebieg transmisji</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <source>Postęp</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Wersja nadajnika</source>
        <translation>Transmitter version</translation>
    </message>
    <message>
        <source>Stan portu COM</source>
        <translation>COM port state</translation>
    </message>
</context>
<context>
    <name>nz330::PortChoicePanel</name>
    <message>
        <source>Wybór numeru portu szeregowego</source>
        <translation>Choice of the serial port number</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>nz330::ProtocolDialog</name>
    <message>
        <source>Protokół programowania</source>
        <translation>Programming protocol</translation>
    </message>
    <message>
        <source>Obiekt:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Uwagi:</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>Zapisz PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Drukuj…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Zapisano %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>Nie zapisano pliku %1 !!!</source>
        <translation>File %1 not saved !!!</translation>
    </message>
    <message>
        <source>Protokół programowania nadajnika NZ330</source>
        <translation>NZ330 transmitter programming protocol</translation>
    </message>
</context>
<context>
    <name>nz330::WindowOptions</name>
    <message>
        <source>Język okna: pl (polski, domyślny) albo en (angielski).</source>
        <translation>The window&apos;s language: pl (Polish, the default) or en (English).</translation>
    </message>
    <message>
        <source>Zapisuje obraz okna i kończy.</source>
        <translation>Save a picture of the window and quit.</translation>
    </message>
    <message>
        <source>plik</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Podaje chwilę pierwszego wyświetlenia okna i kończy.</source>
        <translation>Report the first paint and quit.</translation>
    </message>
    <message>
        <source>Zapisuje obraz okna historii.</source>
        <translation>Save a picture of the history window.</translation>
    </message>
    <message>
        <source>Zapisuje protokół najnowszego zaprogramowanego wpisu.</source>
        <translation>Save the newest programmed record&apos;s protocol.</translation>
    </message>
    <message>
        <source>Okno programu ustawień NZ330: programuje hasło operatora (kod PIN),
częstotliwość czterech kanałów i parametry systemu monitorowania
nadajnika radiowego NZ330 przez port szeregowy oraz wczytuje i zapisuje
parametry w plikach ustawień. nz330-cli robi to samo z terminala.
Okno mówi po polsku; --lang en (albo &quot;Pomoc&quot; → &quot;Język / Language&quot;)
przełącza je na angielski.</source>
        <translation>The NZ330 setup tool&apos;s window: programs the operator PIN, the
frequency of the four channels and the parameter set of the monitoring system
of an NZ330 radio alarm transmitter through a serial port, and loads and saves
parameter sets as settings files. nz330-cli does the same from a terminal.
The window speaks Polish; --lang en (or &quot;Pomoc&quot; → &quot;Język / Language&quot;)
makes it English.</translation>
    </message>
    <message>
        <source>Zapisuje obrazy instrukcji w folderze.</source>
        <translation>Save the manual&apos;s pictures into a folder.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Port zapisu pokazanego na obrazach instrukcji.</source>
        <translation>The port of the write the manual&apos;s pictures show.</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>Port nieudanego zapisu pokazanego na obrazach instrukcji.</source>
        <translation>The port of the failed write the manual&apos;s pictures show.</translation>
    </message>
    <message>
        <source>Zapisuje obraz okna instrukcji.</source>
        <translation>Save a picture of the manual&apos;s window.</translation>
    </message>
    <message>
        <source>Użycie: nz330 [OPCJE]</source>
        <translation>Usage: nz330 [OPTIONS]</translation>
    </message>
    <message>
        <source>Opcje:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Obrazy dokumentacji i pomiar startu (dla twórców programu):</source>
        <translation>Documentation pictures and start-up measurement (for developers):</translation>
    </message>
    <message>
        <source>nieznana opcja %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>nz330 --help wypisuje wszystkie opcje.</source>
        <translation>nz330 --help lists every option.</translation>
    </message>
    <message>
        <source>nie ma ekranu, na którym mogłoby się otworzyć okno: zmienne DISPLAY
(X11) i WAYLAND_DISPLAY (Wayland) są puste. Uruchom nz330 w sesji graficznej
albo programuj nadajnik z terminala przez nz330-cli.</source>
        <translation>there is no display to open the window on: the variables DISPLAY (X11)
and WAYLAND_DISPLAY (Wayland) are empty. Start nz330 in a graphical session,
or program the transmitter from a terminal with nz330-cli.</translation>
    </message>
    <message>
        <source>nie można otworzyć okna na ekranie &quot;%1&quot; (platforma %2).
Uruchom nz330 w sesji graficznej albo programuj nadajnik z terminala
przez nz330-cli.</source>
        <translation>the window cannot open on the display &quot;%1&quot; (platform %2).
Start nz330 in a graphical session, or program the transmitter from a terminal
with nz330-cli.</translation>
    </message>
</context>
<context>
    <name>nz330::app</name>
    <message>
        <source>Zapis transmisji: %1</source>
        <translation>Transmission journal: %1</translation>
    </message>
    <message>
        <source>Pole &quot;%1&quot; nie jest wypełnione: %2<byte value="xd"/>
Uzupełnij je przed zapisem do nadajnika.</source>
        <translation>The field &quot;%1&quot; is not filled in: %2<byte value="xd"/>
Complete it before writing to the transmitter.</translation>
    </message>
    <message>
        <source>Pole &quot;%1&quot; nie ma wybranej wartości.<byte value="xd"/>
Wybierz ją przed zapisem do nadajnika.</source>
        <translation>The field &quot;%1&quot; has no value chosen.<byte value="xd"/>
Choose one before writing to the transmitter.</translation>
    </message>
    <message>
        <source>Zapis parametrów systemu &quot;%1&quot; nie jest jeszcze dostępny w tym programie.<byte value="xd"/>
Nic nie zostało wysłane do nadajnika.</source>
        <translation>Writing the parameters of the system &quot;%1&quot; is not available in this program yet.<byte value="xd"/>
Nothing was sent to the transmitter.</translation>
    </message>
    <message>
        <source>Częstotliwość:</source>
        <translation>Frequency:</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Kanał A</source>
        <translation>Channel A</translation>
    </message>
    <message>
        <source>Kanał B</source>
        <translation>Channel B</translation>
    </message>
    <message>
        <source>Kanał C</source>
        <translation>Channel C</translation>
    </message>
    <message>
        <source>Kanał D</source>
        <translation>Channel D</translation>
    </message>
    <message>
        <source>Parametry</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Ustaw częstotliwość</source>
        <translation>Set frequency</translation>
    </message>
    <message>
        <source>Parametry %1</source>
        <translation>Parameters %1</translation>
    </message>
    <message>
        <source>Ustawianie częstotliwości...</source>
        <translation>Setting the frequency...</translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień w pliku: </source>
        <translation>Cannot save the settings in the file: </translation>
    </message>
    <message>
        <source>Nadajnik zabezpieczony kodem !!!</source>
        <translation>Transmitter protected by a code !!!</translation>
    </message>
    <message>
        <source>Weryfikacja...</source>
        <translation>Verifying...</translation>
    </message>
    <message>
        <source>Wypisuje tę pomoc i kończy.</source>
        <translation>Prints this help and quits.</translation>
    </message>
    <message>
        <source>Wypisuje wersję programu i kończy.</source>
        <translation>Prints the program&apos;s version and quits.</translation>
    </message>
</context>
<context>
    <name>nz330::cli</name>
    <message>
        <source>nie zakodowano</source>
        <translation>not encoded</translation>
    </message>
    <message>
        <source>nz330-cli: pole nie daje się odczytać jako liczba: %1</source>
        <translation>nz330-cli: a field does not read as a number: %1</translation>
    </message>
    <message>
        <source>wypisuje pakiet(y) parametrów, które wysłałby zapis pliku ustawień</source>
        <translation>print the parameter packet(s) a write of a settings file would send</translation>
    </message>
    <message>
        <source>Częstotliwość:</source>
        <translation>Frequency:</translation>
    </message>
    <message>
        <source>plik zawiera &quot;%1&quot;, sprawdzenie wstawiło w jego miejsce &quot;%2&quot;</source>
        <translation>the file holds &quot;%1&quot;, the check put &quot;%2&quot; in its place</translation>
    </message>
    <message>
        <source>plik zawiera &quot;%1&quot;, sprawdzenie przed zapisem wstawiłoby w jego miejsce &quot;%2&quot;</source>
        <translation>the file holds &quot;%1&quot;, the check before a write would put &quot;%2&quot; in its place</translation>
    </message>
    <message>
        <source> (pole %1 z %2)</source>
        <translation> (field %1 of %2)</translation>
    </message>
    <message>
        <source>wpisz częstotliwość jako DDD.DDDD, np. %1</source>
        <translation>write the frequency as DDD.DDDD, e.g. %1</translation>
    </message>
    <message>
        <source>nz330-cli: częstotliwość musi być dodatnia; %1</source>
        <translation>nz330-cli: the frequency must be positive; %1</translation>
    </message>
    <message>
        <source>Użycie: nz330-cli frequency TEKST [--version WERSJA]

Wypisuje pakiety częstotliwości, które pełny zapis wysyła dla częstotliwości
TEKST (MHz, w postaci DDD.DDDD, od 148.0000 do 175.9999), po jednym wierszu na
kanał o indeksie od 0 do 3: dziesięć bajtów tak, jak idą na linię,
szesnastkowo. TEKST innej postaci dostaje postać, której należy użyć; spoza
pasma dostaje komunikat pola częstotliwości.

Opcje:
  --version WERSJA  tekst wersji nadajnika; &quot;S1&quot; i &quot;S2&quot; wybierają wartości
                    potencjometru z tablicy S, każdy inny z tablicy G (domyślnie
                    &quot;XX&quot;, jak gdy żaden nadajnik nie odpowiedział)
  --                koniec opcji: to, co następuje, to TEKST, nawet gdy zaczyna
                    się od myślnika
  -h, --help        pokazuje tę pomoc</source>
        <translation>Usage: nz330-cli frequency TEXT [--version VERSION]

Prints the frequency packets a full write sends for the frequency TEXT (MHz, written
DDD.DDDD, 148.0000 to 175.9999), one line per channel index 0 to 3: ten bytes as
they go on the line, in hexadecimal. A TEXT of another form gets the form to use; one
outside the band gets the message of the frequency field.

Options:
  --version VERSION  the transmitter&apos;s version text; &quot;S1&quot; and &quot;S2&quot; select the
                     pot values of table S, any other the table G (default &quot;XX&quot;,
                     as when no transmitter answered)
  --                 end of the options: what follows is TEXT even when it starts
                     with a dash
  -h, --help         show this help</translation>
    </message>
    <message>
        <source>wypisuje cztery pakiety częstotliwości</source>
        <translation>print the four frequency packets of a frequency</translation>
    </message>
    <message>
        <source>Użycie: nz330-cli history [--history PLIK]

Wypisuje wszystkie wpisy historii programowania jako CSV na stdout: wiersz
nagłówka, potem po jednym wierszu na zapis, od najstarszego (data, procedura,
port, urządzenie, wersja, system, numer nadajnika, częstotliwość, plik ustawień,
wynik, pakiety bez zgodnego echa, błąd, parametry). Uszkodzone wiersze są
pomijane z ostrzeżeniem na stderr. Historia, która nie jest zwykłym plikiem
(FIFO, urządzenie), jest odrzucana.

Opcje:
  --history PLIK  plik historii (domyślnie: nz330-history.jsonl w katalogu danych
                  programu, gdzie trzyma go okno)
  -h, --help      pokazuje tę pomoc</source>
        <translation>Usage: nz330-cli history [--history FILE]

Prints every record of the programming history as CSV on stdout: a header line,
then one line per write, oldest first (date, procedure, port, device, version,
system, transmitter number, frequency, settings file, outcome, packets without a
matching echo, error, parameters). Damaged lines are skipped with a warning on
stderr. A history that is not a regular file (a FIFO, a device) is refused.

Options:
  --history FILE  the history file (default: nz330-history.jsonl in the tool&apos;s data
                  directory, where the window keeps it)
  -h, --help      show this help</translation>
    </message>
    <message>
        <source>wypisuje historię programowania jako CSV</source>
        <translation>print the programming history as CSV</translation>
    </message>
    <message>
        <source>Użycie: nz330-cli POLECENIE [ARGUMENTY]
        nz330-cli POLECENIE --help

Polecenia:
</source>
        <translation>Usage: nz330-cli COMMAND [ARGUMENTS]
       nz330-cli COMMAND --help

Commands:
</translation>
    </message>
    <message>
        <source>opcja --%1 wymaga wartości</source>
        <translation>option --%1 needs a value</translation>
    </message>
    <message>
        <source>nieznana opcja %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>brak argumentu</source>
        <translation>missing argument</translation>
    </message>
    <message>
        <source>za dużo argumentów</source>
        <translation>too many arguments</translation>
    </message>
    <message>
        <source>nz330-cli: nieznane polecenie &apos;%1&apos;</source>
        <translation>nz330-cli: unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>nz330-cli: nadajnik %1 z %2 zaprogramowany (numer %3)</source>
        <translation>nz330-cli: transmitter %1 of %2 programmed (number %3)</translation>
    </message>
    <message>
        <source>nz330-cli: seria zatrzymuje się po %1 z %2</source>
        <translation>nz330-cli: the series stops after %1 of %2</translation>
    </message>
    <message>
        <source>nz330-cli: ten nadajnik nie został zaprogramowany (%1); następny zapis użyje tego samego numeru</source>
        <translation>nz330-cli: this transmitter was not programmed (%1); the next write uses the same number</translation>
    </message>
    <message>
        <source>nz330-cli: podłącz następny nadajnik w trybie programowania i naciśnij Enter (koniec wejścia kończy serię)</source>
        <translation>nz330-cli: connect the next transmitter in programming mode and press Enter (end of input stops the series)</translation>
    </message>
    <message>
        <source>nz330-cli: seria zakończona po %1 z %2</source>
        <translation>nz330-cli: series ended after %1 of %2</translation>
    </message>
    <message>
        <source>nz330-cli: podłączono %1</source>
        <translation>nz330-cli: %1 connected</translation>
    </message>
    <message>
        <source>nz330-cli: %1: nieznany rodzaj pliku ustawień (znane: %2)</source>
        <translation>nz330-cli: %1: unknown settings file type (known: %2)</translation>
    </message>
    <message>
        <source>nz330-cli: %1: nie można odczytać: %2</source>
        <translation>nz330-cli: %1: cannot read: %2</translation>
    </message>
    <message>
        <source>nz330-cli: %1: za krótki: %2 bajtów, plik ustawień tego rodzaju ma co najmniej %3</source>
        <translation>nz330-cli: %1: too short: %2 bytes, a settings file of this type has at least %3</translation>
    </message>
    <message>
        <source>nz330-cli: %1: nie można odczytać</source>
        <translation>nz330-cli: %1: cannot read</translation>
    </message>
    <message>
        <source>Częstotliwość: %1 MHz</source>
        <translation>Frequency: %1 MHz</translation>
    </message>
    <message>
        <source>nz330-cli: %1: encode i write odrzucają ten plik, dopóki nie zostanie poprawiony (wczytany, sprawdzony i zapisany w oknie)</source>
        <translation>nz330-cli: %1: encode and write refuse this file until it is corrected (loaded, checked and saved in the window)</translation>
    </message>
    <message>
        <source>wypisuje parametry pliku ustawień tak, jak pokazuje je panel</source>
        <translation>print the parameter set of a settings file as the panel shows it</translation>
    </message>
    <message>
        <source>Wprowadź kod producenta (PIN2) dla wersji: %1 (4 znaki): </source>
        <translation>Enter the manufacturer code (PIN2) for version: %1 (4 characters): </translation>
    </message>
    <message>
        <source>nz330-cli: nadajnik (wersja %1) wymaga kodu producenta; podaj go opcją --manufacturer-code
</source>
        <translation>nz330-cli: the transmitter (version %1) needs the manufacturer code; give it with --manufacturer-code
</translation>
    </message>
    <message>
        <source>4 litery lub cyfry.
</source>
        <translation>4 letters or digits.
</translation>
    </message>
    <message>
        <source>nz330-cli: --port przyjmuje COM&lt;numer&gt; albo ścieżkę urządzenia</source>
        <translation>nz330-cli: --port takes COM&lt;number&gt; or a device path</translation>
    </message>
    <message>
        <source>nz330-cli: --manufacturer-code przyjmuje 4 litery lub cyfry</source>
        <translation>nz330-cli: --manufacturer-code takes 4 letters or digits</translation>
    </message>
    <message>
        <source>nz330-cli: --series przyjmuje liczbę nadajników, 1 lub więcej</source>
        <translation>nz330-cli: --series takes a number of transmitters, 1 or more</translation>
    </message>
    <message>
        <source>nz330-cli: %1: pełny zapis nie programuje tego systemu (jego pozycja menu jest wyłączona)</source>
        <translation>nz330-cli: %1: the full write does not program this system (its menu item is disabled)</translation>
    </message>
    <message>
        <source>nic nie wysłano</source>
        <translation>nothing was sent</translation>
    </message>
    <message>
        <source>programuje nadajnik plikiem ustawień (pełny zapis)</source>
        <translation>program a transmitter with a settings file (full write)</translation>
    </message>
    <message>
        <source>zaprogramowany częściowo</source>
        <translation>programmed in part</translation>
    </message>
    <message>
        <source>utracono urządzenie</source>
        <translation>device lost</translation>
    </message>
    <message>
        <source>przerwany</source>
        <translation>abandoned</translation>
    </message>
    <message>
        <source>nz330-cli: zapis został przerwany; nadajnik może być zaprogramowany częściowo</source>
        <translation>nz330-cli: the write was abandoned; the transmitter may be partly programmed</translation>
    </message>
    <message>
        <source>nz330-cli: nic nie zostało zaprogramowane</source>
        <translation>nz330-cli: nothing was programmed</translation>
    </message>
    <message>
        <source>%1 bez echa</source>
        <translation>%1 not echoed</translation>
    </message>
    <message>
        <source>%1 niewysłane</source>
        <translation>%1 not sent</translation>
    </message>
    <message>
        <source>nz330-cli: nie zaprogramowano</source>
        <translation>nz330-cli: not programmed</translation>
    </message>
    <message>
        <source>nz330-cli: nie zaprogramowano: %1</source>
        <translation>nz330-cli: not programmed: %1</translation>
    </message>
    <message>
        <source>
Opcje:
  --lang JĘZYK   język komunikatów: pl (polski, domyślny) albo en (angielski);
                 może stać w dowolnym miejscu przed --
  -h, --help     pokazuje tę pomoc
  -v, --version  pokazuje wersję programu
  --             koniec opcji: to, co następuje, to argumenty, nawet gdy
                 zaczynają się od myślnika</source>
        <translation>
Options:
  --lang LANG    the language of the messages: pl (Polish, the default) or en
                 (English); may stand anywhere before --
  -h, --help     show this help
  -v, --version  show the program&apos;s version
  --             end of the options: what follows are arguments even
                 when they start with a dash</translation>
    </message>
    <message>
        <source>nz330-cli: %1; zapisuję go ponownie (--allow-repeat)</source>
        <translation>nz330-cli: %1; writing it again (--allow-repeat)</translation>
    </message>
    <message>
        <source>nz330-cli: %1: nic nie wysłano: %2; ponowny zapis tego numeru wymaga --allow-repeat</source>
        <translation>nz330-cli: %1: nothing was sent: %2; writing this number again takes --allow-repeat</translation>
    </message>
    <message>
        <source>Użycie: nz330-cli encode PLIK

Wczytuje plik ustawień PLIK tak jak program (system wynika z rozszerzenia
pliku: %1)
i wypisuje pakiet(y) parametrów, które wysłałby zapis, po jednym wierszu na
pakiet: dziesięć bajtów tak, jak idą na linię, szesnastkowo.
Gdy wczytanie (maska pola, odczyt wyboru) albo sprawdzenie pola zmienia albo
odrzuca wartość z pliku, przy wczytywaniu albo przy sprawdzeniu przed zapisem
(także pole niewypełnione i wejście bez wyboru), stderr podaje pole, wartość
z pliku (bajty, które nie są tekstem, jako \xHH) i tę, która byłaby użyta,
z komunikatem sprawdzenia, i nic nie jest wypisywane: plik trzeba poprawić
(wczytać, sprawdzić i zapisać w oknie).

Opcje:
  -h, --help  pokazuje tę pomoc</source>
        <translation>Usage: nz330-cli encode FILE

Loads the settings file FILE as the tool does (the system follows from its
extension: %1)
and prints the parameter packet(s) a write would send, one line per
packet: ten bytes as they go on the line, in hexadecimal.
Where the load (a field&apos;s mask, the reading of a choice) or a field check
changes or refuses a value of the file, while it loads or in the check a write
makes first (a field not filled in and an input without a choice too), stderr
names the field, the value the file holds (bytes that are not text as \xHH) and
the one that would be used, with the check&apos;s message, and nothing is printed:
the file must be corrected (loaded, checked and saved in the window).

Options:
  -h, --help  show this help</translation>
    </message>
    <message>
        <source>plik zawiera &quot;%1&quot;, wczytanie wstawiło w jego miejsce &quot;%2&quot;</source>
        <translation>the file holds &quot;%1&quot;, the load put &quot;%2&quot; in its place</translation>
    </message>
    <message>
        <source>plik zawiera &quot;%1&quot;, sprawdzenie odrzuca &quot;%2&quot;</source>
        <translation>the file holds &quot;%1&quot;, the check refuses &quot;%2&quot;</translation>
    </message>
    <message>
        <source>plik zawiera &quot;%1&quot;, sprawdzenie przed zapisem odrzuca &quot;%2&quot;</source>
        <translation>the file holds &quot;%1&quot;, the check before a write refuses &quot;%2&quot;</translation>
    </message>
    <message>
        <source>nz330-cli: %1: %2: wczytanie albo sprawdzenie pola zmienia albo odrzuca wartość z pliku; plik trzeba poprawić (wczytać, sprawdzić i zapisać w oknie)</source>
        <translation>nz330-cli: %1: %2: the load or a field check changes or refuses a value the file holds; the file must be corrected (loaded, checked and saved in the window)</translation>
    </message>
    <message>
        <source>bajt długości w pliku podaje %1 znaków, pole ma miejsce na %2</source>
        <translation>the length byte in the file gives %1 characters, the field has room for %2</translation>
    </message>
    <message>
        <source>Użycie: nz330-cli show PLIK

Wczytuje plik ustawień PLIK tak jak program i wypisuje jego parametry, po jednym
wierszu na pole z etykietą panelu, a potem częstotliwość, gdy plik ją zawiera.
Wartość, którą maska pola albo sprawdzenie pola zmieniło przy wczytywaniu, jest
pokazana tak, jak ją zostawiły. Na stderr po jednym wierszu na każdą wartość,
którą wczytanie (maska pola, odczyt wyboru) albo sprawdzenie pola zmieniło albo
odrzuciło, przy wczytywaniu lub przy sprawdzeniu przed zapisem: pole, wartość
z pliku (bajty, które nie są tekstem, jako \xHH), ta, która byłaby użyta,
i komunikat sprawdzenia; encode i write odrzucają taki plik.

Opcje:
  -h, --help  pokazuje tę pomoc</source>
        <translation>Usage: nz330-cli show FILE

Loads the settings file FILE as the tool does and prints its parameter set,
one line per field with the panel&apos;s label, then the frequency where the
file gives it.
A value a field&apos;s mask or a field check changed while the file loaded is
shown as they left it. On stderr, one line per value the load (a field&apos;s
mask, the reading of a choice) or a field check changed or refused, while the
file loaded or in the check a write makes first: the field, the value the file
holds (bytes that are not text as \xHH), the one that would be used and the
check&apos;s message; encode and write refuse such a file.

Options:
  -h, --help  show this help</translation>
    </message>
    <message>
        <source>nz330-cli: %1: nie można dopisać wpisu do historii programowania (%2); nic nie wysłano</source>
        <translation>nz330-cli: %1: a record cannot be added to the programming history (%2); nothing was sent</translation>
    </message>
    <message>
        <source>Użycie: nz330-cli write PLIK --port PORT [--manufacturer-code KOD] [--series N]
                       [--allow-repeat] [--history PLIK]

Zapisuje do nadajnika na porcie PORT hasło operatora (kod PIN), częstotliwość
z pliku ustawień w czterech kanałach i jego parametry, tak jak &quot;Zapis ustawień
do nadajnika&quot;. Nadajnik musi być podłączony i w trybie programowania.

PORT to COM&lt;numer&gt;, jak na liście okna (nz330.ini [ports] przypisuje numerom
urządzenia), albo ścieżka urządzenia, np. /dev/ttyUSB0.
Pasek postępu i każdy komunikat zapisu idą na stderr. Kod wyjścia to 0 tylko
wtedy, gdy każdy pakiet wrócił jako echo takie, jak został wysłany; w przeciwnym
razie ostatni wiersz na stderr wymienia każdy pakiet bez echa albo niewysłany
(PIN, Kanał A do D, Parametry) tak, jak zapisuje go historia, i jak zakończył się
zapis. Każdy zapis trafia do historii programowania (nz330-cli history).
Numer nadajnika, który według historii został już zaprogramowany w tym samym
systemie, nie jest zapisywany ponownie: stderr podaje datę i plik ustawień
tamtego zapisu, nic nie jest wysyłane, a kod wyjścia to 1.
Plik, w którym wczytanie albo sprawdzenie pola zmienia albo odrzuca wartość,
przy wczytywaniu lub przy sprawdzeniu przed zapisem, nie jest ani zapisywany,
ani odnotowywany: stderr wymienia każde takie pole z wartością z pliku i tą,
która byłaby użyta, a kod wyjścia to 1; popraw plik (wczytaj, sprawdź i zapisz
go w oknie).

Opcje:
  --port PORT               port szeregowy (wymagany)
  --manufacturer-code KOD   kod producenta (PIN2) dla tego zapisu, 4 litery lub
                            cyfry; bez niego nadajnik, który go wymaga, sprawia,
                            że program pyta o niego w terminalu (wpisywane znaki
                            nie są pokazywane)
  --series N                programuje N nadajników jeden po drugim: po każdym
                            zaprogramowanym numer nadajnika przechodzi na
                            następną wartość swojego zakresu; przed następnym
                            program czeka na Enter albo nowo podłączone
                            urządzenie szeregowe; nadajnik niezaprogramowany jest
                            zapisywany ponownie z tym samym numerem; seria
                            zaczyna się od numeru z pliku, a numer już
                            zaprogramowany zatrzymuje ją przed zapisem
  --allow-repeat            zapisuje także numer nadajnika, który historia zna
                            już jako zaprogramowany (stderr podaje tamten zapis)
  --history PLIK            plik historii (domyślnie: własny plik programu);
                            historia, która nie przyjmie wpisu (FIFO, urządzenie,
                            katalog, plik bez prawa zapisu), jest odrzucana,
                            zanim cokolwiek zostanie wysłane
  -h, --help                pokazuje tę pomoc</source>
        <translation>Usage: nz330-cli write FILE --port PORT [--manufacturer-code CODE] [--series N]
                       [--allow-repeat] [--history FILE]

Writes the operator PIN, the settings file&apos;s frequency into the four channels and
its parameter set into the transmitter on PORT, as &quot;Write settings to the transmitter&quot;
does. The transmitter must be connected and in programming mode.

PORT is COM&lt;number&gt; as the window lists it (nz330.ini [ports] maps numbers to
devices) or a device path such as /dev/ttyUSB0.
The progress bar and every message of the write go to stderr. The exit status is 0
only when every packet was echoed as sent; otherwise the last line on stderr names
each packet not echoed or not sent (PIN, Channel A to D, Parameters) as the history
records it, and how the write ended. Every write is recorded in the programming
history (nz330-cli history).
A transmitter number that the history has as programmed in the same system
is not written again: stderr gives the date and the settings file of that
write, nothing is sent, and the exit status is 1.
A file in which the load or a field check changes or refuses a value, while it
loads or in the check a write makes first, is neither written nor recorded: stderr
names each such field with the value the file holds and the one that would be
used, and the exit status is 1; correct the file (load, check and save it in the
window).

Options:
  --port PORT               the serial port (required)
  --manufacturer-code CODE  the manufacturer code (PIN2) for this write, 4 letters or
                            digits; without it a transmitter that needs one makes
                            the tool ask on the terminal (typing is not shown)
  --series N                program N transmitters one after another: after each
                            one programmed, the transmitter number goes on to the
                            next value of its range; the tool waits for Enter or a
                            newly connected serial device before the next; a
                            transmitter not programmed is written again with the
                            same number; the series begins with the file&apos;s
                            number, and a number already programmed stops it
                            before the write
  --allow-repeat            also write a transmitter number that the history has
                            as programmed (stderr names that write)
  --history FILE            the history file (default: the tool&apos;s own); a history
                            that would not take the record (a FIFO, a device, a
                            directory, a file without write permission) is refused
                            before anything is sent
  -h, --help                show this help</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>nz330-cli: każdy pakiet wrócił jako echo, ale zapis nie dobiegł końca</source>
        <translation>nz330-cli: every packet was echoed, but the write did not come to its end</translation>
    </message>
    <message>
        <source>Nie wykryto portów COM</source>
        <translation>No COM ports found</translation>
    </message>
    <message>
        <source>Użycie: nz330-cli ports

Wypisuje na stdout, po jednej w wierszu i w tej samej kolejności, pozycje listy
&quot;Port COM:&quot; okna: w Windows nazwy portów z rejestru urządzeń szeregowych
(HARDWARE\DEVICEMAP\SERIALCOMM), które zawierają &quot;COM&quot;, bez sortowania,
z powtórzeniami; w Linuksie porty znalezione w systemie i przypisane w nz330.ini
[ports]. Każda z nich nadaje się jako PORT polecenia write.
Gdy klucza rejestru nie ma (w Linuksie: gdy nie znaleziono żadnego portu), stderr
mówi &quot;Nie wykryto portów COM&quot;, a kod wyjścia to 1. Klucz bez portów COM daje
pustą listę i kod wyjścia 0.

Opcje:
  -h, --help  pokazuje tę pomoc</source>
        <translation>Usage: nz330-cli ports

Prints on stdout, one a line and in the same order, the items of the window&apos;s
&quot;COM port:&quot; list: on Windows the names of the ports in the registry of serial
devices (HARDWARE\DEVICEMAP\SERIALCOMM) that contain &quot;COM&quot;, unsorted, with
repetitions; on Linux the ports found on the system and those mapped in nz330.ini
[ports]. Each of them will do as the PORT of the write command.
When the registry key is missing (on Linux: when no port was found), stderr
says &quot;No COM ports found&quot; and the exit status is 1. A key without COM ports
gives an empty list and exit status 0.

Options:
  -h, --help  show this help</translation>
    </message>
    <message>
        <source>wypisuje porty z listy &quot;Port COM:&quot; okna</source>
        <translation>prints the ports of the window&apos;s &quot;COM port:&quot; list</translation>
    </message>
</context>
<context>
    <name>nz330::history</name>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Procedura</source>
        <translation>Procedure</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Urządzenie</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Wersja</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Numer nadajnika</source>
        <translation>Transmitter number</translation>
    </message>
    <message>
        <source>Częstotliwość</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Plik ustawień</source>
        <translation>Settings file</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Pakiety bez echa</source>
        <translation>Packets without echo</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Parametry</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>pakiet ustawienia częstotliwości</source>
        <translation>set-frequency packet</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku historii %1: %2</source>
        <translation>Cannot read the history file %1: %2</translation>
    </message>
    <message>
        <source>Wiersz %1 pliku historii jest uszkodzony (przerwany zapis) i został pominięty.</source>
        <translation>Line %1 of the history file is damaged (an interrupted write) and was skipped.</translation>
    </message>
    <message>
        <source>Pominięto też %1 dalszych uszkodzonych wierszy pliku historii.</source>
        <translation>%1 further damaged lines of the history file were skipped too.</translation>
    </message>
    <message>
        <source>zaprogramowany</source>
        <translation>programmed</translation>
    </message>
    <message>
        <source>zaprogramowany częściowo</source>
        <translation>programmed in part</translation>
    </message>
    <message>
        <source>błąd echa</source>
        <translation>echo error</translation>
    </message>
    <message>
        <source>kod odrzucony</source>
        <translation>code refused</translation>
    </message>
    <message>
        <source>nadajnik nie odpowiada</source>
        <translation>transmitter not answering</translation>
    </message>
    <message>
        <source>nieznany nadajnik</source>
        <translation>unknown transmitter</translation>
    </message>
    <message>
        <source>anulowano</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>port nie otwarty, nic nie wysłano</source>
        <translation>port not open, nothing sent</translation>
    </message>
    <message>
        <source>utracono połączenie z urządzeniem</source>
        <translation>connection to the device lost</translation>
    </message>
    <message>
        <source>odrzucono przed wysłaniem</source>
        <translation>rejected before sending</translation>
    </message>
    <message>
        <source>przerwano</source>
        <translation>abandoned</translation>
    </message>
    <message>
        <source>Zapis ustawień</source>
        <translation>Settings write</translation>
    </message>
    <message>
        <source>Programuj</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Ustaw częstotliwość</source>
        <translation>Set frequency</translation>
    </message>
    <message>
        <source>echo zgodne</source>
        <translation>echo matches</translation>
    </message>
    <message>
        <source>brak zgodnego echa</source>
        <translation>no matching echo</translation>
    </message>
    <message>
        <source>nie wysłano</source>
        <translation>not sent</translation>
    </message>
    <message>
        <source>PIN operatora</source>
        <translation>Operator PIN</translation>
    </message>
    <message>
        <source>parametry %1</source>
        <translation>parameters %1</translation>
    </message>
    <message>
        <source>bez częstotliwości</source>
        <translation>no frequency</translation>
    </message>
    <message>
        <source>Pakiet</source>
        <translation>Packet</translation>
    </message>
    <message>
        <source>Zawartość</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Echo nadajnika</source>
        <translation>Transmitter&apos;s echo</translation>
    </message>
    <message>
        <source>Protokół programowania nadajnika NZ330</source>
        <translation>NZ330 transmitter programming protocol</translation>
    </message>
    <message>
        <source>%1, wydruk %2</source>
        <translation>%1, printed %2</translation>
    </message>
    <message>
        <source>Data programowania:</source>
        <translation>Programmed on:</translation>
    </message>
    <message>
        <source>Obiekt:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Procedura:</source>
        <translation>Procedure:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Wersja nadajnika:</source>
        <translation>Transmitter version:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>System:</translation>
    </message>
    <message>
        <source>Numer nadajnika:</source>
        <translation>Transmitter number:</translation>
    </message>
    <message>
        <source>Plik ustawień:</source>
        <translation>Settings file:</translation>
    </message>
    <message>
        <source>Wynik:</source>
        <translation>Outcome:</translation>
    </message>
    <message>
        <source>Błąd:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Zapisane parametry</source>
        <translation>Parameters written</translation>
    </message>
    <message>
        <source>Parametry w panelu (nie wysłano)</source>
        <translation>Parameters in the panel (not sent)</translation>
    </message>
    <message>
        <source>Pakiety i częstotliwości</source>
        <translation>Packets and frequencies</translation>
    </message>
    <message>
        <source>Wysłano pakiet ustawienia częstotliwości (nie zawiera częstotliwości).</source>
        <translation>The set-frequency packet was sent (it holds no frequency).</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Podpis instalatora:</source>
        <translation>Installer&apos;s signature:</translation>
    </message>
    <message>
        <source>Nie zapisano wpisu w historii programowania !!!</source>
        <translation>The record was not saved in the programming history !!!</translation>
    </message>
    <message>
        <source>Numeracja seryjna: następny numer nadajnika %1</source>
        <translation>Series numbering: next transmitter number %1</translation>
    </message>
    <message>
        <source>Numeracja seryjna zatrzymana: %1 to ostatni numer nadajnika w zakresie</source>
        <translation>Series numbering stopped: %1 is the last transmitter number of the range</translation>
    </message>
    <message>
        <source>Numeracja seryjna: ten system nie ma numeru nadajnika</source>
        <translation>Series numbering: this system has no transmitter number</translation>
    </message>
    <message>
        <source>Każdy nadajnik obiektu musi mieć inny numer.

Zapisać ten numer ponownie?</source>
        <translation>Every transmitter of a site must have a number of its own.

Write this number again?</translation>
    </message>
    <message>
        <source>numer nadajnika %1 (%2) został już zaprogramowany %3</source>
        <translation>transmitter number %1 (%2) was already programmed on %3</translation>
    </message>
    <message>
        <source>numer nadajnika %1 (%2) został już zaprogramowany %3 (plik ustawień %4)</source>
        <translation>transmitter number %1 (%2) was already programmed on %3 (settings file %4)</translation>
    </message>
    <message>
        <source>Wiersz %1 pliku historii jest uszkodzony (klucz &quot;%2&quot; ma niewłaściwy typ) i został pominięty.</source>
        <translation>Line %1 of the history file is damaged (the key &quot;%2&quot; has the wrong type) and was skipped.</translation>
    </message>
    <message>
        <source>błędna odpowiedź nadajnika</source>
        <translation>faulty reply from the transmitter</translation>
    </message>
    <message>
        <source>Odpowiedź nadajnika:</source>
        <translation>Transmitter&apos;s reply:</translation>
    </message>
</context>
<context>
    <name>nz330::link</name>
    <message>
        <source>Nie można otworzyć %1</source>
        <translation>Cannot open %1</translation>
    </message>
    <message>
        <source>
Urządzenie należy do grupy &quot;%1&quot;. Aby uzyskać dostęp, dodaj swoje konto do tej grupy:
    sudo usermod -aG %1 $USER
a następnie wyloguj się i zaloguj ponownie.</source>
        <translation>
The device belongs to the group &quot;%1&quot;. To get access, add your account to that group:
    sudo usermod -aG %1 $USER
then log out and log in again.</translation>
    </message>
    <message>
        <source>
Brak uprawnień do urządzenia. Nadaj je swojemu kontu, np.:
    sudo setfacl -m u:$USER:rw %1</source>
        <translation>
No permission for the device. Give it to your account, e.g.:
    sudo setfacl -m u:$USER:rw %1</translation>
    </message>
    <message>
        <source>%1: pod tym numerem nie jest znane żadne urządzenie.
Aby je przypisać, dopisz w pliku %2 w sekcji [ports] wiersz, np.:
    %1=/dev/ttyUSB0</source>
        <translation>%1: no device is known under this number.
To assign one, add a line to the section [ports] of the file %2, e.g.:
    %1=/dev/ttyUSB0</translation>
    </message>
    <message>
        <source>Urządzenie %1 zostało odłączone (%2).</source>
        <translation>The device %1 was disconnected (%2).</translation>
    </message>
    <message>
        <source>Wybierz właściwy port COM !!!</source>
        <translation>Choose the right COM port !!!</translation>
    </message>
    <message>
        <source>                        Brak komunikacji z NZ330 !!!<byte value="xd"/><byte value="xd"/>
Sprawdź połączenie i ustaw nadajnik w tryb programowania !</source>
        <translation>                        No communication with NZ330 !!!<byte value="xd"/><byte value="xd"/>
Check the connection and put the transmitter into programming mode !</translation>
    </message>
    <message>
        <source>              Błąd odpowiedzi z NZ330 !!!</source>
        <translation>              Wrong reply from NZ330 !!!</translation>
    </message>
    <message>
        <source>Program do ustawiania nadajników &quot;serii S i K&quot;<byte value="xd"/>
      o numerach seryjnych od &quot;9XXXXX&quot;</source>
        <translation>A program for setting up &quot;series S and K&quot; transmitters<byte value="xd"/>
      with serial numbers from &quot;9XXXXX&quot;</translation>
    </message>
    <message>
        <source>Sprawdzenie wersji ...</source>
        <translation>Checking the version ...</translation>
    </message>
    <message>
        <source>Weryfikacja uprawnień...</source>
        <translation>Verifying the permissions...</translation>
    </message>
    <message>
        <source>Weryfikacja zabezpieczeń ...</source>
        <translation>Verifying the protection ...</translation>
    </message>
    <message>
        <source>zaprogramowany</source>
        <translation>programmed</translation>
    </message>
    <message>
        <source>kod odrzucony</source>
        <translation>refused</translation>
    </message>
    <message>
        <source>nadajnik nie odpowiada</source>
        <translation>transmitter silent</translation>
    </message>
    <message>
        <source>to nie nadajnik serii S lub K</source>
        <translation>not a series S or K transmitter</translation>
    </message>
    <message>
        <source>błąd echa</source>
        <translation>echo mismatch</translation>
    </message>
    <message>
        <source>anulowano</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>błąd portu</source>
        <translation>port error</translation>
    </message>
    <message>
        <source>odrzucono przed wysłaniem</source>
        <translation>rejected before sending</translation>
    </message>
    <message>
        <source>błędna odpowiedź nadajnika</source>
        <translation>faulty reply from the transmitter</translation>
    </message>
</context>
<context>
    <name>nz330::radio</name>
    <message>
        <source>Za mala częstotliwosc !!!<byte value="xd"/>

   Wpisz f &gt; 148 MHz!</source>
        <translation>Frequency too low !!!<byte value="xd"/>

   Enter f &gt; 148 MHz!</translation>
    </message>
    <message>
        <source>Za duża częstotliwosc !!!<byte value="xd"/>

   Wpisz f &lt; 175 MHz!</source>
        <translation>Frequency too high !!!<byte value="xd"/>

   Enter f &lt; 175 MHz!</translation>
    </message>
    <message>
        <source>Transmisja paczki danych ...</source>
        <translation>Transmitting a data packet ...</translation>
    </message>
</context>
<context>
    <name>nz330::simulator</name>
    <message>
        <source>--%1 wymaga liczby 0 lub większej</source>
        <translation>--%1 needs a number of 0 or more</translation>
    </message>
    <message>
        <source>--%1 wymaga 4 znaków</source>
        <translation>--%1 needs 4 characters</translation>
    </message>
    <message>
        <source>Symulowany nadajnik NZ330 w trybie programowania na pseudoterminalu.
Wypisuje w pierwszym wierszu ścieżkę urządzenia, potem każdą otrzymaną
wiadomość: czas w sekundach, rodzaj, wartość (z przywróconą kolejnością
bitów) i bajty na linii szesnastkowo. Opcja --lang wybiera język komunikatów.</source>
        <translation>Simulated NZ330 transmitter in programming mode on a pseudo-terminal.
Prints the device path on its first line, then every message it receives:
time in seconds, kind, value (bit order restored) and wire bytes in hexadecimal.
The option --lang chooses the language of the messages.</translation>
    </message>
    <message>
        <source>Język komunikatów: pl (domyślny) albo en.</source>
        <translation>The language of the messages: pl (the default) or en.</translation>
    </message>
    <message>
        <source>Tworzy też dowiązanie symboliczne ŚCIEŻKA do urządzenia.</source>
        <translation>Also make a symbolic link PATH to the device.</translation>
    </message>
    <message>
        <source>ŚCIEŻKA</source>
        <translation>PATH</translation>
    </message>
    <message>
        <source>Tekst wersji wysyłany w odpowiedzi na bajt sesji (domyślnie S1).</source>
        <translation>Version text sent in reply to a session byte (default S1).</translation>
    </message>
    <message>
        <source>TEKST</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>Kod przyjmowany po bajcie sesji 224 (domyślnie QEH3).</source>
        <translation>Code accepted after session byte 224 (default QEH3).</translation>
    </message>
    <message>
        <source>KOD</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Kod przyjmowany po bajcie sesji 252 (domyślnie PIN2).</source>
        <translation>Code accepted after session byte 252 (default PIN2).</translation>
    </message>
    <message>
        <source>Nie odpowiada na nic.</source>
        <translation>Answer nothing.</translation>
    </message>
    <message>
        <source>Nie odsyła echa żadnego pakietu od pakietu N (liczonego od 0).</source>
        <translation>Echo no packet from packet N on (counted from 0).</translation>
    </message>
    <message>
        <source>Odsyła echo pakietu N z odwróconym bajtem 5.</source>
        <translation>Echo packet N with byte 5 inverted.</translation>
    </message>
    <message>
        <source>Odsyła echo pakietu N z opóźnieniem (zob. --late-ms).</source>
        <translation>Echo packet N late (see --late-ms).</translation>
    </message>
    <message>
        <source>Opóźnienie spóźnionego echa w milisekundach (domyślnie 3000).</source>
        <translation>Delay of the late echo in milliseconds (default 3000).</translation>
    </message>
    <message>
        <source>Odpowiada na bajt sesji dokładnie 8 znakami.</source>
        <translation>Reply to a session byte with exactly 8 characters.</translation>
    </message>
    <message>
        <source>Znika (zamyka urządzenie i kończy) po pakiecie N.</source>
        <translation>Disappear (close the device and exit) after packet N.</translation>
    </message>
    <message>
        <source>Ucina odpowiedź z wersją po N znakach.</source>
        <translation>Cut the version reply after N characters.</translation>
    </message>
    <message>
        <source>Wstrzymuje echo pakietu N (zob. --stall-after, --stall-ms).</source>
        <translation>Stall the echo of packet N (see --stall-after, --stall-ms).</translation>
    </message>
    <message>
        <source>Znaki wstrzymanego echa wysłane przed wstrzymaniem (domyślnie 8).</source>
        <translation>Characters of the stalled echo sent before the stall (default 8).</translation>
    </message>
    <message>
        <source>Długość wstrzymania w milisekundach (domyślnie 3000).</source>
        <translation>Length of the stall in milliseconds (default 3000).</translation>
    </message>
    <message>
        <source>Wysyła szum po echu pakietu N (zob. --noise-bytes).</source>
        <translation>Send noise after the echo of packet N (see --noise-bytes).</translation>
    </message>
    <message>
        <source>Liczba bajtów szumu; wiele daje zalew (domyślnie 3).</source>
        <translation>Number of noise bytes; many make a flood (default 3).</translation>
    </message>
    <message>
        <source>LICZBA</source>
        <translation>COUNT</translation>
    </message>
    <message>
        <source>Cisza w milisekundach między echem a szumem.</source>
        <translation>Silence in milliseconds between the echo and the noise.</translation>
    </message>
    <message>
        <source>nieoczekiwany argument %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>nie można utworzyć dowiązania %1</source>
        <translation>cannot make the link %1</translation>
    </message>
    <message>
        <source>Użycie: %1 [OPCJE]</source>
        <translation>Usage: %1 [OPTIONS]</translation>
    </message>
    <message>
        <source>Opcje:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>--device-version wymaga od 1 do 8 znaków</source>
        <translation>--device-version needs 1 to 8 characters</translation>
    </message>
</context>
<context>
    <name>nz330::ui</name>
    <message>
        <source>Wystapił błąd w trakcie programowania !!!</source>
        <translation>An error occurred during programming !!!</translation>
    </message>
    <message>
        <source>KORVAN - Program ustawienia nadajnika radiowego NZ330</source>
        <translation>KORVAN - NZ330 radio transmitter setup program</translation>
    </message>
    <message>
        <source>Numer systemu</source>
        <translation>System number</translation>
    </message>
    <message>
        <source>Numer ndajnika</source>
        <translation>Transmitter number</translation>
    </message>
    <message>
        <source>Liczba paczek w telegramie (1-30)</source>
        <translation>Codes per telegram (1-30)</translation>
    </message>
    <message>
        <source>Liczba powtórzeń telegramów testowych (1-9)</source>
        <translation>Repetitions of test telegrams (1-9)</translation>
    </message>
    <message>
        <source>Liczba powtórzeń telegramów alarmowych (1-15)</source>
        <translation>Repetitions of alarm telegrams (1-15)</translation>
    </message>
    <message>
        <source>Czas powtarzania testów (1-255 minut)</source>
        <translation>Test repetition period (1-255 minutes)</translation>
    </message>
    <message>
        <source>Czas powtarzania alarmów (1-99)</source>
        <translation>Alarm repetition interval (1-99)</translation>
    </message>
    <message>
        <source>Czas opóźnienia sygnalizacji awarii zasilania (0-9)</source>
        <translation>Delay before a power failure is reported (0-9)</translation>
    </message>
    <message>
        <source>(0-3)</source>
        <translation>(0-3)</translation>
    </message>
    <message>
        <source>Włączenie sygnalizacji awarii zasilania</source>
        <translation>Report mains power failures</translation>
    </message>
    <message>
        <source>Włączenie trybu pracy przez retransmitery</source>
        <translation>Work through retransmitters</translation>
    </message>
    <message>
        <source>&quot;Partycja 1&quot;</source>
        <translation>&quot;Partition 1&quot;</translation>
    </message>
    <message>
        <source>&quot;Alarm 2&quot;</source>
        <translation>&quot;Alarm 2&quot;</translation>
    </message>
    <message>
        <source>&quot;Alarm 3&quot;</source>
        <translation>&quot;Alarm 3&quot;</translation>
    </message>
    <message>
        <source>&quot;Alarm 4&quot;</source>
        <translation>&quot;Alarm 4&quot;</translation>
    </message>
    <message>
        <source>&quot;Partycja 2&quot;</source>
        <translation>&quot;Partition 2&quot;</translation>
    </message>
    <message>
        <source>&quot;Alarm 6&quot;</source>
        <translation>&quot;Alarm 6&quot;</translation>
    </message>
    <message>
        <source>&quot;Alarm 7&quot;</source>
        <translation>&quot;Alarm 7&quot;</translation>
    </message>
    <message>
        <source>&quot;Alarm 8&quot;</source>
        <translation>&quot;Alarm 8&quot;</translation>
    </message>
    <message>
        <source>Wpisz wartość z zakresu 0-3</source>
        <translation>Enter a value from 0 to 3</translation>
    </message>
    <message>
        <source>Numer systemu (000-511):</source>
        <translation>System number (000-511):</translation>
    </message>
    <message>
        <source>Wartość maksymalna numeru sieci - 511!</source>
        <translation>The highest network number is 511!</translation>
    </message>
    <message>
        <source>Numer abonenta (000-255):</source>
        <translation>Subscriber number (000-255):</translation>
    </message>
    <message>
        <source>Wartość maksymalna numeru nadajnika - 255!</source>
        <translation>The highest transmitter number is 255!</translation>
    </message>
    <message>
        <source>Liczba kodów w telegramie:</source>
        <translation>Codes per telegram:</translation>
    </message>
    <message>
        <source>Maksymalna ilość paczek - 30!</source>
        <translation>At most 30 codes!</translation>
    </message>
    <message>
        <source>Liczba powtórzeń testu:</source>
        <translation>Test repetitions:</translation>
    </message>
    <message>
        <source>Liczba powtórzeń alarmu:</source>
        <translation>Alarm repetitions:</translation>
    </message>
    <message>
        <source>Wartość maksymalna - 15 !</source>
        <translation>The highest value is 15 !</translation>
    </message>
    <message>
        <source>Czas powtarzania testów:</source>
        <translation>Test period:</translation>
    </message>
    <message>
        <source>[min.]</source>
        <translation>[min.]</translation>
    </message>
    <message>
        <source>Wartość maksymalna - 255!</source>
        <translation>The highest value is 255!</translation>
    </message>
    <message>
        <source>Czas powtarzania alarmów:</source>
        <translation>Alarm interval:</translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>Opóźnienie zaniku zasilania:</source>
        <translation>Power failure delay:</translation>
    </message>
    <message>
        <source>[h]</source>
        <translation>[h]</translation>
    </message>
    <message>
        <source>[kwd]</source>
        <translation>[qtr]</translation>
    </message>
    <message>
        <source>Alarm zaniku zasilania aktywny:</source>
        <translation>Power failure alarm on:</translation>
    </message>
    <message>
        <source>Włączona praca przez retransmitery:</source>
        <translation>Working through retransmitters:</translation>
    </message>
    <message>
        <source>(brak wyboru)</source>
        <translation>(no choice)</translation>
    </message>
    <message>
        <source>Programowanie parametrów...</source>
        <translation>Programming the parameters...</translation>
    </message>
    <message>
        <source>Numer nadajnika</source>
        <translation>Transmitter number</translation>
    </message>
    <message>
        <source>Liczba powtórzeń telegramów testowych (1-99)</source>
        <translation>Repetitions of test telegrams (1-99)</translation>
    </message>
    <message>
        <source>Liczba powtórzeń telegramów alarmowych (1-99)</source>
        <translation>Repetitions of alarm telegrams (1-99)</translation>
    </message>
    <message>
        <source>Czas powtarzania telegramów testowych (1-255 minut)</source>
        <translation>Test telegram period (1-255 minutes)</translation>
    </message>
    <message>
        <source>Czas powtarzania telegramów alarmowych</source>
        <translation>Alarm telegram interval</translation>
    </message>
    <message>
        <source>Opóźnienie sygnalizacji awarii zasilania (0-9)</source>
        <translation>Delay before a power failure is reported (0-9)</translation>
    </message>
    <message>
        <source>Włączenie sygnalizacji awarii zasilania sieciwego</source>
        <translation>Report mains power failures</translation>
    </message>
    <message>
        <source>&quot;Tryb&quot;</source>
        <translation>&quot;Mode&quot;</translation>
    </message>
    <message>
        <source>&quot;Alarm&quot;</source>
        <translation>&quot;Alarm&quot;</translation>
    </message>
    <message>
        <source>&quot;Napad&quot;</source>
        <translation>&quot;Hold-up&quot;</translation>
    </message>
    <message>
        <source>&quot;Pożar&quot;</source>
        <translation>&quot;Fire&quot;</translation>
    </message>
    <message>
        <source>Wejście 1:</source>
        <translation>Input 1:</translation>
    </message>
    <message>
        <source>Wejście 2:</source>
        <translation>Input 2:</translation>
    </message>
    <message>
        <source>Wejście 3:</source>
        <translation>Input 3:</translation>
    </message>
    <message>
        <source>Wejście 4:</source>
        <translation>Input 4:</translation>
    </message>
    <message>
        <source>Wejście 5:</source>
        <translation>Input 5:</translation>
    </message>
    <message>
        <source>Wejście 6:</source>
        <translation>Input 6:</translation>
    </message>
    <message>
        <source>Wejście 7:</source>
        <translation>Input 7:</translation>
    </message>
    <message>
        <source>Wejście 8:</source>
        <translation>Input 8:</translation>
    </message>
    <message>
        <source>Konwencja wejść</source>
        <translation>Input convention</translation>
    </message>
    <message>
        <source>NC / NO</source>
        <translation>NC / NO</translation>
    </message>
    <message>
        <source>B    P</source>
        <translation>B    P</translation>
    </message>
    <message>
        <source>NC - normalnie zwarte;  NO - normalnie otwarte</source>
        <translation>NC - normally closed;  NO - normally open</translation>
    </message>
    <message>
        <source>Numer systemu:</source>
        <translation>System number:</translation>
    </message>
    <message>
        <source>Wartość maksymalna - 63!</source>
        <translation>The highest value is 63!</translation>
    </message>
    <message>
        <source>Dopuszczalne wartości z zakresu 1-9</source>
        <translation>Allowed values are 1 to 9</translation>
    </message>
    <message>
        <source>Czas testu nadajnika</source>
        <translation>Transmitter test period</translation>
    </message>
    <message>
        <source>Opóźnienie sygnalizacji awarii zasilania sieciowego</source>
        <translation>Delay before a mains power failure is reported</translation>
    </message>
    <message>
        <source>Numer systemu (1-7)</source>
        <translation>System number (1-7)</translation>
    </message>
    <message>
        <source>Wpisz wartość z zakresu 1-7</source>
        <translation>Enter a value from 1 to 7</translation>
    </message>
    <message>
        <source>Numer nadajnika (0000-8191):</source>
        <translation>Transmitter number (0000-8191):</translation>
    </message>
    <message>
        <source>Wpisz wartość z zakresu od 0 do 8191 !</source>
        <translation>Enter a value from 0 to 8191 !</translation>
    </message>
    <message>
        <source>Liczba paczek w telegramie (1-9)</source>
        <translation>Codes per telegram (1-9)</translation>
    </message>
    <message>
        <source>Liczba powtórzeń alarmów (1-9)</source>
        <translation>Alarm repetitions (1-9)</translation>
    </message>
    <message>
        <source>Alarm zaniku zasilania aktywny:     </source>
        <translation>Power failure alarm on:     </translation>
    </message>
    <message>
        <source>Włączenie sygnalizacji awarii zasilania sieciowego</source>
        <translation>Report mains power failures</translation>
    </message>
    <message>
        <source>Zerowanie czasu testu przez alarm:  </source>
        <translation>Alarm restarts the test period:  </translation>
    </message>
    <message>
        <source>Włączenie funkcji kasowania czasu testów przez alarmy</source>
        <translation>An alarm restarts the test period</translation>
    </message>
    <message>
        <source>P - z sygnalizacją powrotów; B - bez sygnalizacji powrotów</source>
        <translation>P - restores reported; B - restores not reported</translation>
    </message>
    <message>
        <source>Wartość od A do P</source>
        <translation>A value from A to P</translation>
    </message>
    <message>
        <source>Wartość oktalna 000-777</source>
        <translation>An octal value 000-777</translation>
    </message>
    <message>
        <source>Czas testów nadajnika</source>
        <translation>Transmitter test period</translation>
    </message>
    <message>
        <source>Czas opóźnienia sygnalizacji awarii zasilania</source>
        <translation>Delay before a power failure is reported</translation>
    </message>
    <message>
        <source>Numer systemu - wartość 0-3</source>
        <translation>System number - a value 0-3</translation>
    </message>
    <message>
        <source>Numer nadajnika (000-777):</source>
        <translation>Transmitter number (000-777):</translation>
    </message>
    <message>
        <source>Wartość oktalna od 000 do 777</source>
        <translation>An octal value from 000 to 777</translation>
    </message>
    <message>
        <source>Liczba powtórzeń telegramów alarmowych (1-9)</source>
        <translation>Repetitions of alarm telegrams (1-9)</translation>
    </message>
    <message>
        <source>Okres testów</source>
        <translation>Test period</translation>
    </message>
    <message>
        <source>Czas pomiędzy kolejnymi telegramami</source>
        <translation>Time between telegrams</translation>
    </message>
    <message>
        <source>Zerowanie czasu testu przez alarm:</source>
        <translation>Alarm restarts the test period:</translation>
    </message>
    <message>
        <source>Włączenie kasowania licznika czasu testu przez alarmy</source>
        <translation>An alarm restarts the test period counter</translation>
    </message>
    <message>
        <source>P - z sygnalizacją powrotu;  B - bez sygnalizacji powrotu</source>
        <translation>P - restore reported;  B - restore not reported</translation>
    </message>
    <message>
        <source>Grupa:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Numer grupy - wartość A-P</source>
        <translation>Group - a letter A-P</translation>
    </message>
    <message>
        <source>Wartość 0-9 lub od A do F</source>
        <translation>A value 0-9 or A to F</translation>
    </message>
    <message>
        <source>Kod zdarzenia (0-9 oraz A-F)</source>
        <translation>Event code (0-9 and A-F)</translation>
    </message>
    <message>
        <source>Numer systemu (000-255):</source>
        <translation>System number (000-255):</translation>
    </message>
    <message>
        <source>Numer systemu (000-255)</source>
        <translation>System number (000-255)</translation>
    </message>
    <message>
        <source>Wartość maksymalna numeru systemu - 255!</source>
        <translation>The highest system number is 255!</translation>
    </message>
    <message>
        <source>Numer nadajnika (wartość oktalna 000 do 777)</source>
        <translation>Transmitter number (an octal value 000 to 777)</translation>
    </message>
    <message>
        <source>Liczba paczek w telegramie (1-15)</source>
        <translation>Codes per telegram (1-15)</translation>
    </message>
    <message>
        <source>Liczba powtórzeń telegramów testowych</source>
        <translation>Repetitions of test telegrams</translation>
    </message>
    <message>
        <source>Liczba powtórzeń telegramów alarmowych</source>
        <translation>Repetitions of alarm telegrams</translation>
    </message>
    <message>
        <source>Czas powtarzania telegramów testowych</source>
        <translation>Test telegram period</translation>
    </message>
    <message>
        <source>Czas powtarzania telegramów alrmowych</source>
        <translation>Alarm telegram interval</translation>
    </message>
    <message>
        <source>Opóźnienie sygnalizacji awarii zailania</source>
        <translation>Delay before a power failure is reported</translation>
    </message>
    <message>
        <source>Kod testu okresowego:</source>
        <translation>Periodic test code:</translation>
    </message>
    <message>
        <source>Kod zaniku zasilania sieciowego:</source>
        <translation>Mains power failure code:</translation>
    </message>
    <message>
        <source>Kod niskiego napięcia akumulatora:</source>
        <translation>Low battery code:</translation>
    </message>
    <message>
        <source>Włączenie sygnalizacji niskiego napięcia akumulatora</source>
        <translation>Report a low battery</translation>
    </message>
    <message>
        <source>Włączenie funkcji zerowania licznika czasu testów przez alarmy</source>
        <translation>An alarm restarts the test period counter</translation>
    </message>
    <message>
        <source>NO - normalnie otwarte; NC - normalnie zamknięte</source>
        <translation>NO - normally open; NC - normally closed</translation>
    </message>
    <message>
        <source>Programowanie parametrów......</source>
        <translation>Programming the parameters......</translation>
    </message>
    <message>
        <source>Programowanie parametrów.........</source>
        <translation>Programming the parameters.........</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Powrót</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Kod</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Aktywny</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>LARS Oktalny</source>
        <translation>LARS octal</translation>
    </message>
    <message>
        <source>NZ330 - LARS Oktalny</source>
        <translation>NZ330 - LARS octal</translation>
    </message>
    <message>
        <source>OKTALNY</source>
        <translation>OCTAL</translation>
    </message>
    <message>
        <source>oktalny (*.okt)</source>
        <translation>octal (*.okt)</translation>
    </message>
    <message>
        <source>LARS Decymalny</source>
        <translation>LARS decimal</translation>
    </message>
    <message>
        <source>NZ330 - LARS1 Dziesiętny</source>
        <translation>NZ330 - LARS1 decimal</translation>
    </message>
    <message>
        <source>DECYMALNY</source>
        <translation>DECIMAL</translation>
    </message>
    <message>
        <source>decymalny (*.dec)</source>
        <translation>decimal (*.dec)</translation>
    </message>
    <message>
        <source>MILCOL D</source>
        <translation>MILCOL D</translation>
    </message>
    <message>
        <source>NZ330 - MILCOL D</source>
        <translation>NZ330 - MILCOL D</translation>
    </message>
    <message>
        <source>milcol (*.vis)</source>
        <translation>milcol (*.vis)</translation>
    </message>
    <message>
        <source>NZ330 - Centurion NR4-K3</source>
        <translation>NZ330 - Centurion NR4-K3</translation>
    </message>
    <message>
        <source>Centurion NR4-k3</source>
        <translation>Centurion NR4-k3</translation>
    </message>
    <message>
        <source>nokton (*.nok)</source>
        <translation>nokton (*.nok)</translation>
    </message>
    <message>
        <source>NZ330 - Centurion MULTI</source>
        <translation>NZ330 - Centurion MULTI</translation>
    </message>
    <message>
        <source>Centurion MULTI</source>
        <translation>Centurion MULTI</translation>
    </message>
    <message>
        <source>multi (*.mul)</source>
        <translation>multi (*.mul)</translation>
    </message>
    <message>
        <source>Ładowanie ustawień zapisanych w pliku</source>
        <translation>Load settings saved in a file</translation>
    </message>
    <message>
        <source>Ładowanie ustawień zapianych w pliku</source>
        <translation>Load settings saved in a file</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Programuj</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Programowanie nadajnika</source>
        <translation>Program the transmitter</translation>
    </message>
    <message>
        <source>Załaduj</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zapis ustawień do pliku</source>
        <translation>Save the settings to a file</translation>
    </message>
    <message>
        <source>Wejście 1: Alarm</source>
        <translation>Input 1: Alarm</translation>
    </message>
    <message>
        <source>Wejście 2: Alarm</source>
        <translation>Input 2: Alarm</translation>
    </message>
    <message>
        <source>Wejście 3: Alarm</source>
        <translation>Input 3: Alarm</translation>
    </message>
    <message>
        <source>Wejście 4: Alarm</source>
        <translation>Input 4: Alarm</translation>
    </message>
    <message>
        <source>Wejście 5: Alarm</source>
        <translation>Input 5: Alarm</translation>
    </message>
    <message>
        <source>Wejście 6: Alarm</source>
        <translation>Input 6: Alarm</translation>
    </message>
    <message>
        <source>Wejście 7: Alarm</source>
        <translation>Input 7: Alarm</translation>
    </message>
    <message>
        <source>Wejście 8: Alarm</source>
        <translation>Input 8: Alarm</translation>
    </message>
    <message>
        <source>Wejście 1: Powrót</source>
        <translation>Input 1: Restore</translation>
    </message>
    <message>
        <source>Wejście 2: Powrót</source>
        <translation>Input 2: Restore</translation>
    </message>
    <message>
        <source>Wejście 3: Powrót</source>
        <translation>Input 3: Restore</translation>
    </message>
    <message>
        <source>Wejście 4: Powrót</source>
        <translation>Input 4: Restore</translation>
    </message>
    <message>
        <source>Wejście 5: Powrót</source>
        <translation>Input 5: Restore</translation>
    </message>
    <message>
        <source>Wejście 6: Powrót</source>
        <translation>Input 6: Restore</translation>
    </message>
    <message>
        <source>Wejście 7: Powrót</source>
        <translation>Input 7: Restore</translation>
    </message>
    <message>
        <source>Wejście 8: Powrót</source>
        <translation>Input 8: Restore</translation>
    </message>
    <message>
        <source>Parametry pracy NZ330 zaprogramowane poprawnie !!!</source>
        <translation>NZ330 parameters programmed correctly !!!</translation>
    </message>
    <message>
        <source>Podano nieprawidłowy kod !!!</source>
        <translation>Wrong code entered !!!</translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień w pliku: %1<byte value="xd"/>
%2</source>
        <translation>Cannot save the settings in the file: %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Uwaga !!!<byte value="xd"/>

Plik ustawień został utworzony wcześniejszą wersją programu...<byte value="xd"/>

  Aby go uaktualnić zapisz ponownie załadowane ustawienia</source>
        <translation>Note !!!<byte value="xd"/>

The settings file was made by an earlier version of the program...<byte value="xd"/>

  To bring it up to date, save the loaded settings again</translation>
    </message>
    <message>
        <source>Zapisano ustawienia w pliku: %1</source>
        <translation>Settings saved in the file: %1</translation>
    </message>
</context>
</TS>
