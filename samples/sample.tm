Lakeside Herons|2026|5|
1~6~5~0~0~0~2~3~4~0~0~0~0~7~8~0~0~2~1~6~0~0~0~3~4~5~0~0~0~0~7~8~0~0~3~2~1~0~0~0~4~5~6~0~0~0~0~7~8~0~0~4~3~2~0~0~0~5~6~1~0~0~0~0~7~8~0~0~5~4~3~0~0~0~6~1~2~0~0~0~0~7~8~0~0~6~5~4~0~0~0~1~2~3~0~0~0~0~7~8~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~|||
Maren Alder|1|maren@example.org~555-0199~~25~12~18~5'5|555-0100~Team captain.<CF>Runs the warm-up.~S - Setter~14
Tessa Brightwater|2|tessa@example.org~555-0198~~26~12~17~5'10|555-0101~Jump float serve.~OH - Outside Hitter~20
Imani Okoro|3|imani@example.org~555-0197~~20~10~16~5'6|555-0102~Working on the slide.~MH - Middle Hitter~23
Josie Lindqvist|4|josie@example.org~555-0196~~19~10~15~5'11|555-0103~Left-handed.~IH - Inside Hitter~13
Noor Haddad|5|noor@example.org~555-0195~~21~10~16~6'1|555-0104~~OH - Outside Hitter~11
Carmen Ferreira|6|carmen@example.org~555-0194~~26~11~16~6'1|555-0105~~MH - Middle Hitter~7
Priya Raman|7|priya@example.org~555-0193~~20~11~17~5'11|555-0106~~S - Setter~19
Hana Morishita|8|hana@example.org~555-0192~~19~11~16~5'11|555-0107~~OH - Outside Hitter~9
Wren Callahan|9|wren@example.org~555-0191~~20~11~17~5'10|555-0108~~MH - Middle Hitter~21
Lucia Benedetti|10|lucia@example.org~555-0190~~18~9~14~5'11|555-0109~~IH - Inside Hitter~1
Sydney Thorne|11|sydney@example.org~555-0189~~17~9~15~5'9|555-0110~~OH - Outside Hitter~15
Elke Vandermeer|12|elke@example.org~555-0188~~24~11~16~6'1|555-0111~~MH - Middle Hitter~22
