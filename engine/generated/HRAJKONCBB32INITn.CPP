void HrajKoncBBInit_1()//1 1
{
BYTE flips;
flips=0;
//smer (0,-1)
//smer (0,0)
//smer (0,1)
if (m_b1&(2)){
if (m_b1&(4)){
if (m_b1&(8)){
if (m_b1&(16)){
if (m_b1&(32)){
if (m_b1&(64)){
if (m_b0&(128)){
flips|=126;
}
}
else if (m_b0&(64)){
flips|=62;
}
}
else if (m_b0&(32)){
flips|=30;
}
}
else if (m_b0&(16)){
flips|=14;
}
}
else if (m_b0&(8)){
flips|=6;
}
}
else if (m_b0&(4)){
flips|=2;
}
}
flipZV1[m_b0][(m_b1>>1)&63]=flips;
if ((m_b0|m_b1|1)==255&&(m_b0&m_b1)==0)
{
flipZV1p[m_b1]=BituVBytu[flips];
flipZV1f[m_b1]=flips;
}
}
void HrajKoncBBInit_2()//1 2
{
BYTE flips;
flips=0;
//smer (0,-1)
//smer (0,0)
//smer (0,1)
if (m_b1&(4)){
if (m_b1&(8)){
if (m_b1&(16)){
if (m_b1&(32)){
if (m_b1&(64)){
if (m_b0&(128)){
flips|=124;
}
}
else if (m_b0&(64)){
flips|=60;
}
}
else if (m_b0&(32)){
flips|=28;
}
}
else if (m_b0&(16)){
flips|=12;
}
}
else if (m_b0&(8)){
flips|=4;
}
}
flipZV2[m_b0][(m_b1>>1)&63]=flips;
if ((m_b0|m_b1|2)==255&&(m_b0&m_b1)==0)
{
flipZV2p[m_b1]=BituVBytu[flips];
flipZV2f[m_b1]=flips;
}
}
void HrajKoncBBInit_3()//1 3
{
BYTE flips;
flips=0;
//smer (0,-1)
if (m_b1&(2)){
if (m_b0&(1)){
flips|=2;
}
}
//smer (0,0)
//smer (0,1)
if (m_b1&(8)){
if (m_b1&(16)){
if (m_b1&(32)){
if (m_b1&(64)){
if (m_b0&(128)){
flips|=120;
}
}
else if (m_b0&(64)){
flips|=56;
}
}
else if (m_b0&(32)){
flips|=24;
}
}
else if (m_b0&(16)){
flips|=8;
}
}
flipZV3[m_b0][(m_b1>>1)&63]=flips;
if ((m_b0|m_b1|4)==255&&(m_b0&m_b1)==0)
{
flipZV3p[m_b1]=BituVBytu[flips];
flipZV3f[m_b1]=flips;
}
}
void HrajKoncBBInit_4()//1 4
{
BYTE flips;
flips=0;
//smer (0,-1)
if (m_b1&(4)){
if (m_b1&(2)){
if (m_b0&(1)){
flips|=6;
}
}
else if (m_b0&(2)){
flips|=4;
}
}
//smer (0,0)
//smer (0,1)
if (m_b1&(16)){
if (m_b1&(32)){
if (m_b1&(64)){
if (m_b0&(128)){
flips|=112;
}
}
else if (m_b0&(64)){
flips|=48;
}
}
else if (m_b0&(32)){
flips|=16;
}
}
flipZV4[m_b0][(m_b1>>1)&63]=flips;
if ((m_b0|m_b1|8)==255&&(m_b0&m_b1)==0)
{
flipZV4p[m_b1]=BituVBytu[flips];
flipZV4f[m_b1]=flips;
}
}
void HrajKoncBBInit_5()//1 5
{
BYTE flips;
flips=0;
//smer (0,-1)
if (m_b1&(8)){
if (m_b1&(4)){
if (m_b1&(2)){
if (m_b0&(1)){
flips|=14;
}
}
else if (m_b0&(2)){
flips|=12;
}
}
else if (m_b0&(4)){
flips|=8;
}
}
//smer (0,0)
//smer (0,1)
if (m_b1&(32)){
if (m_b1&(64)){
if (m_b0&(128)){
flips|=96;
}
}
else if (m_b0&(64)){
flips|=32;
}
}
flipZV5[m_b0][(m_b1>>1)&63]=flips;
if ((m_b0|m_b1|16)==255&&(m_b0&m_b1)==0)
{
flipZV5p[m_b1]=BituVBytu[flips];
flipZV5f[m_b1]=flips;
}
}
void HrajKoncBBInit_6()//1 6
{
BYTE flips;
flips=0;
//smer (0,-1)
if (m_b1&(16)){
if (m_b1&(8)){
if (m_b1&(4)){
if (m_b1&(2)){
if (m_b0&(1)){
flips|=30;
}
}
else if (m_b0&(2)){
flips|=28;
}
}
else if (m_b0&(4)){
flips|=24;
}
}
else if (m_b0&(8)){
flips|=16;
}
}
//smer (0,0)
//smer (0,1)
if (m_b1&(64)){
if (m_b0&(128)){
flips|=64;
}
}
flipZV6[m_b0][(m_b1>>1)&63]=flips;
if ((m_b0|m_b1|32)==255&&(m_b0&m_b1)==0)
{
flipZV6p[m_b1]=BituVBytu[flips];
flipZV6f[m_b1]=flips;
}
}
void HrajKoncBBInit_7()//1 7
{
BYTE flips;
flips=0;
//smer (0,-1)
if (m_b1&(32)){
if (m_b1&(16)){
if (m_b1&(8)){
if (m_b1&(4)){
if (m_b1&(2)){
if (m_b0&(1)){
flips|=62;
}
}
else if (m_b0&(2)){
flips|=60;
}
}
else if (m_b0&(4)){
flips|=56;
}
}
else if (m_b0&(8)){
flips|=48;
}
}
else if (m_b0&(16)){
flips|=32;
}
}
//smer (0,0)
//smer (0,1)
flipZV7[m_b0][(m_b1>>1)&63]=flips;
if ((m_b0|m_b1|64)==255&&(m_b0&m_b1)==0)
{
flipZV7p[m_b1]=BituVBytu[flips];
flipZV7f[m_b1]=flips;
}
}
void HrajKoncBBInit_8()//1 8
{
BYTE flips;
flips=0;
//smer (0,-1)
if (m_b1&(64)){
if (m_b1&(32)){
if (m_b1&(16)){
if (m_b1&(8)){
if (m_b1&(4)){
if (m_b1&(2)){
if (m_b0&(1)){
flips|=126;
}
}
else if (m_b0&(2)){
flips|=124;
}
}
else if (m_b0&(4)){
flips|=120;
}
}
else if (m_b0&(8)){
flips|=112;
}
}
else if (m_b0&(16)){
flips|=96;
}
}
else if (m_b0&(32)){
flips|=64;
}
}
//smer (0,0)
//smer (0,1)
flipZV8[m_b0][(m_b1>>1)&63]=flips;
if ((m_b0|m_b1|128)==255&&(m_b0&m_b1)==0)
{
flipZV8p[m_b1]=BituVBytu[flips];
flipZV8f[m_b1]=flips;
}
}
void (*HrajKoncBBInit_Pole[9])()={NULL
,HrajKoncBBInit_1
,HrajKoncBBInit_2
,HrajKoncBBInit_3
,HrajKoncBBInit_4
,HrajKoncBBInit_5
,HrajKoncBBInit_6
,HrajKoncBBInit_7
,HrajKoncBBInit_8
};
