int Parita_1(unsigned int bits_low,unsigned int bits_high)//1 1
{
//smer (0,1)
if (!(bits_low&2)) return 1;
//smer (1,0)
if (!(bits_low&256)) return 1;
//smer (1,1)
if (!(bits_low&512)) return 1;
return 0;
}
int Parita_2(unsigned int bits_low,unsigned int bits_high)//1 8
{
//smer (0,-1)
if (!(bits_low&64)) return 1;
//smer (1,0)
if (!(bits_low&32768)) return 1;
//smer (1,-1)
if (!(bits_low&16384)) return 1;
return 0;
}
int Parita_3(unsigned int bits_low,unsigned int bits_high)//8 1
{
//smer (0,1)
if (!(bits_high&33554432)) return 1;
//smer (-1,0)
if (!(bits_high&65536)) return 1;
//smer (-1,1)
if (!(bits_high&131072)) return 1;
return 0;
}
int Parita_4(unsigned int bits_low,unsigned int bits_high)//8 8
{
//smer (0,-1)
if (!(bits_high&1073741824)) return 1;
//smer (-1,0)
if (!(bits_high&8388608)) return 1;
//smer (-1,-1)
if (!(bits_high&4194304)) return 1;
return 0;
}
int Parita_5(unsigned int bits_low,unsigned int bits_high)//3 3
{
//smer (-1,-1)
if (!(bits_low&512)) return 1;
//smer (-1,0)
if (!(bits_low&1024)) return 1;
//smer (-1,1)
if (!(bits_low&2048)) return 1;
//smer (0,-1)
if (!(bits_low&131072)) return 1;
//smer (0,1)
if (!(bits_low&524288)) return 1;
//smer (1,-1)
if (!(bits_low&33554432)) return 1;
//smer (1,0)
if (!(bits_low&67108864)) return 1;
//smer (1,1)
if (!(bits_low&134217728)) return 1;
return 0;
}
int Parita_6(unsigned int bits_low,unsigned int bits_high)//3 6
{
//smer (-1,1)
if (!(bits_low&16384)) return 1;
//smer (-1,0)
if (!(bits_low&8192)) return 1;
//smer (-1,-1)
if (!(bits_low&4096)) return 1;
//smer (0,1)
if (!(bits_low&4194304)) return 1;
//smer (0,-1)
if (!(bits_low&1048576)) return 1;
//smer (1,1)
if (!(bits_low&1073741824)) return 1;
//smer (1,0)
if (!(bits_low&536870912)) return 1;
//smer (1,-1)
if (!(bits_low&268435456)) return 1;
return 0;
}
int Parita_7(unsigned int bits_low,unsigned int bits_high)//6 3
{
//smer (1,-1)
if (!(bits_high&131072)) return 1;
//smer (1,0)
if (!(bits_high&262144)) return 1;
//smer (1,1)
if (!(bits_high&524288)) return 1;
//smer (0,-1)
if (!(bits_high&512)) return 1;
//smer (0,1)
if (!(bits_high&2048)) return 1;
//smer (-1,-1)
if (!(bits_high&2)) return 1;
//smer (-1,0)
if (!(bits_high&4)) return 1;
//smer (-1,1)
if (!(bits_high&8)) return 1;
return 0;
}
int Parita_8(unsigned int bits_low,unsigned int bits_high)//6 6
{
//smer (1,1)
if (!(bits_high&4194304)) return 1;
//smer (1,0)
if (!(bits_high&2097152)) return 1;
//smer (1,-1)
if (!(bits_high&1048576)) return 1;
//smer (0,1)
if (!(bits_high&16384)) return 1;
//smer (0,-1)
if (!(bits_high&4096)) return 1;
//smer (-1,1)
if (!(bits_high&64)) return 1;
//smer (-1,0)
if (!(bits_high&32)) return 1;
//smer (-1,-1)
if (!(bits_high&16)) return 1;
return 0;
}
int Parita_9(unsigned int bits_low,unsigned int bits_high)//1 4
{
//smer (0,-1)
if (!(bits_low&4)) return 1;
//smer (0,1)
if (!(bits_low&16)) return 1;
//smer (1,-1)
if (!(bits_low&1024)) return 1;
//smer (1,0)
if (!(bits_low&2048)) return 1;
//smer (1,1)
if (!(bits_low&4096)) return 1;
return 0;
}
int Parita_10(unsigned int bits_low,unsigned int bits_high)//1 5
{
//smer (0,1)
if (!(bits_low&32)) return 1;
//smer (0,-1)
if (!(bits_low&8)) return 1;
//smer (1,1)
if (!(bits_low&8192)) return 1;
//smer (1,0)
if (!(bits_low&4096)) return 1;
//smer (1,-1)
if (!(bits_low&2048)) return 1;
return 0;
}
int Parita_11(unsigned int bits_low,unsigned int bits_high)//4 1
{
//smer (-1,0)
if (!(bits_low&65536)) return 1;
//smer (-1,1)
if (!(bits_low&131072)) return 1;
//smer (0,1)
if (!(bits_low&33554432)) return 1;
//smer (1,0)
if (!(bits_high&1)) return 1;
//smer (1,1)
if (!(bits_high&2)) return 1;
return 0;
}
int Parita_12(unsigned int bits_low,unsigned int bits_high)//4 8
{
//smer (-1,0)
if (!(bits_low&8388608)) return 1;
//smer (-1,-1)
if (!(bits_low&4194304)) return 1;
//smer (0,-1)
if (!(bits_low&1073741824)) return 1;
//smer (1,0)
if (!(bits_high&128)) return 1;
//smer (1,-1)
if (!(bits_high&64)) return 1;
return 0;
}
int Parita_13(unsigned int bits_low,unsigned int bits_high)//5 1
{
//smer (1,0)
if (!(bits_high&256)) return 1;
//smer (1,1)
if (!(bits_high&512)) return 1;
//smer (0,1)
if (!(bits_high&2)) return 1;
//smer (-1,0)
if (!(bits_low&16777216)) return 1;
//smer (-1,1)
if (!(bits_low&33554432)) return 1;
return 0;
}
int Parita_14(unsigned int bits_low,unsigned int bits_high)//5 8
{
//smer (1,0)
if (!(bits_high&32768)) return 1;
//smer (1,-1)
if (!(bits_high&16384)) return 1;
//smer (0,-1)
if (!(bits_high&64)) return 1;
//smer (-1,0)
if (!(bits_low&-2147483648)) return 1;
//smer (-1,-1)
if (!(bits_low&1073741824)) return 1;
return 0;
}
int Parita_15(unsigned int bits_low,unsigned int bits_high)//8 4
{
//smer (0,-1)
if (!(bits_high&67108864)) return 1;
//smer (0,1)
if (!(bits_high&268435456)) return 1;
//smer (-1,-1)
if (!(bits_high&262144)) return 1;
//smer (-1,0)
if (!(bits_high&524288)) return 1;
//smer (-1,1)
if (!(bits_high&1048576)) return 1;
return 0;
}
int Parita_16(unsigned int bits_low,unsigned int bits_high)//8 5
{
//smer (0,1)
if (!(bits_high&536870912)) return 1;
//smer (0,-1)
if (!(bits_high&134217728)) return 1;
//smer (-1,1)
if (!(bits_high&2097152)) return 1;
//smer (-1,0)
if (!(bits_high&1048576)) return 1;
//smer (-1,-1)
if (!(bits_high&524288)) return 1;
return 0;
}
int Parita_17(unsigned int bits_low,unsigned int bits_high)//1 3
{
//smer (0,-1)
if (!(bits_low&2)) return 1;
//smer (0,1)
if (!(bits_low&8)) return 1;
//smer (1,-1)
if (!(bits_low&512)) return 1;
//smer (1,0)
if (!(bits_low&1024)) return 1;
//smer (1,1)
if (!(bits_low&2048)) return 1;
return 0;
}
int Parita_18(unsigned int bits_low,unsigned int bits_high)//1 6
{
//smer (0,1)
if (!(bits_low&64)) return 1;
//smer (0,-1)
if (!(bits_low&16)) return 1;
//smer (1,1)
if (!(bits_low&16384)) return 1;
//smer (1,0)
if (!(bits_low&8192)) return 1;
//smer (1,-1)
if (!(bits_low&4096)) return 1;
return 0;
}
int Parita_19(unsigned int bits_low,unsigned int bits_high)//3 1
{
//smer (-1,0)
if (!(bits_low&256)) return 1;
//smer (-1,1)
if (!(bits_low&512)) return 1;
//smer (0,1)
if (!(bits_low&131072)) return 1;
//smer (1,0)
if (!(bits_low&16777216)) return 1;
//smer (1,1)
if (!(bits_low&33554432)) return 1;
return 0;
}
int Parita_20(unsigned int bits_low,unsigned int bits_high)//3 8
{
//smer (-1,0)
if (!(bits_low&32768)) return 1;
//smer (-1,-1)
if (!(bits_low&16384)) return 1;
//smer (0,-1)
if (!(bits_low&4194304)) return 1;
//smer (1,0)
if (!(bits_low&-2147483648)) return 1;
//smer (1,-1)
if (!(bits_low&1073741824)) return 1;
return 0;
}
int Parita_21(unsigned int bits_low,unsigned int bits_high)//6 1
{
//smer (1,0)
if (!(bits_high&65536)) return 1;
//smer (1,1)
if (!(bits_high&131072)) return 1;
//smer (0,1)
if (!(bits_high&512)) return 1;
//smer (-1,0)
if (!(bits_high&1)) return 1;
//smer (-1,1)
if (!(bits_high&2)) return 1;
return 0;
}
int Parita_22(unsigned int bits_low,unsigned int bits_high)//6 8
{
//smer (1,0)
if (!(bits_high&8388608)) return 1;
//smer (1,-1)
if (!(bits_high&4194304)) return 1;
//smer (0,-1)
if (!(bits_high&16384)) return 1;
//smer (-1,0)
if (!(bits_high&128)) return 1;
//smer (-1,-1)
if (!(bits_high&64)) return 1;
return 0;
}
int Parita_23(unsigned int bits_low,unsigned int bits_high)//8 3
{
//smer (0,-1)
if (!(bits_high&33554432)) return 1;
//smer (0,1)
if (!(bits_high&134217728)) return 1;
//smer (-1,-1)
if (!(bits_high&131072)) return 1;
//smer (-1,0)
if (!(bits_high&262144)) return 1;
//smer (-1,1)
if (!(bits_high&524288)) return 1;
return 0;
}
int Parita_24(unsigned int bits_low,unsigned int bits_high)//8 6
{
//smer (0,1)
if (!(bits_high&1073741824)) return 1;
//smer (0,-1)
if (!(bits_high&268435456)) return 1;
//smer (-1,1)
if (!(bits_high&4194304)) return 1;
//smer (-1,0)
if (!(bits_high&2097152)) return 1;
//smer (-1,-1)
if (!(bits_high&1048576)) return 1;
return 0;
}
int Parita_25(unsigned int bits_low,unsigned int bits_high)//3 4
{
//smer (-1,-1)
if (!(bits_low&1024)) return 1;
//smer (-1,0)
if (!(bits_low&2048)) return 1;
//smer (-1,1)
if (!(bits_low&4096)) return 1;
//smer (0,-1)
if (!(bits_low&262144)) return 1;
//smer (0,1)
if (!(bits_low&1048576)) return 1;
//smer (1,-1)
if (!(bits_low&67108864)) return 1;
//smer (1,0)
if (!(bits_low&134217728)) return 1;
//smer (1,1)
if (!(bits_low&268435456)) return 1;
return 0;
}
int Parita_26(unsigned int bits_low,unsigned int bits_high)//3 5
{
//smer (-1,1)
if (!(bits_low&8192)) return 1;
//smer (-1,0)
if (!(bits_low&4096)) return 1;
//smer (-1,-1)
if (!(bits_low&2048)) return 1;
//smer (0,1)
if (!(bits_low&2097152)) return 1;
//smer (0,-1)
if (!(bits_low&524288)) return 1;
//smer (1,1)
if (!(bits_low&536870912)) return 1;
//smer (1,0)
if (!(bits_low&268435456)) return 1;
//smer (1,-1)
if (!(bits_low&134217728)) return 1;
return 0;
}
int Parita_27(unsigned int bits_low,unsigned int bits_high)//4 3
{
//smer (-1,-1)
if (!(bits_low&131072)) return 1;
//smer (-1,0)
if (!(bits_low&262144)) return 1;
//smer (-1,1)
if (!(bits_low&524288)) return 1;
//smer (0,-1)
if (!(bits_low&33554432)) return 1;
//smer (0,1)
if (!(bits_low&134217728)) return 1;
//smer (1,-1)
if (!(bits_high&2)) return 1;
//smer (1,0)
if (!(bits_high&4)) return 1;
//smer (1,1)
if (!(bits_high&8)) return 1;
return 0;
}
int Parita_28(unsigned int bits_low,unsigned int bits_high)//4 6
{
//smer (-1,1)
if (!(bits_low&4194304)) return 1;
//smer (-1,0)
if (!(bits_low&2097152)) return 1;
//smer (-1,-1)
if (!(bits_low&1048576)) return 1;
//smer (0,1)
if (!(bits_low&1073741824)) return 1;
//smer (0,-1)
if (!(bits_low&268435456)) return 1;
//smer (1,1)
if (!(bits_high&64)) return 1;
//smer (1,0)
if (!(bits_high&32)) return 1;
//smer (1,-1)
if (!(bits_high&16)) return 1;
return 0;
}
int Parita_29(unsigned int bits_low,unsigned int bits_high)//5 3
{
//smer (1,-1)
if (!(bits_high&512)) return 1;
//smer (1,0)
if (!(bits_high&1024)) return 1;
//smer (1,1)
if (!(bits_high&2048)) return 1;
//smer (0,-1)
if (!(bits_high&2)) return 1;
//smer (0,1)
if (!(bits_high&8)) return 1;
//smer (-1,-1)
if (!(bits_low&33554432)) return 1;
//smer (-1,0)
if (!(bits_low&67108864)) return 1;
//smer (-1,1)
if (!(bits_low&134217728)) return 1;
return 0;
}
int Parita_30(unsigned int bits_low,unsigned int bits_high)//5 6
{
//smer (1,1)
if (!(bits_high&16384)) return 1;
//smer (1,0)
if (!(bits_high&8192)) return 1;
//smer (1,-1)
if (!(bits_high&4096)) return 1;
//smer (0,1)
if (!(bits_high&64)) return 1;
//smer (0,-1)
if (!(bits_high&16)) return 1;
//smer (-1,1)
if (!(bits_low&1073741824)) return 1;
//smer (-1,0)
if (!(bits_low&536870912)) return 1;
//smer (-1,-1)
if (!(bits_low&268435456)) return 1;
return 0;
}
int Parita_31(unsigned int bits_low,unsigned int bits_high)//6 4
{
//smer (1,-1)
if (!(bits_high&262144)) return 1;
//smer (1,0)
if (!(bits_high&524288)) return 1;
//smer (1,1)
if (!(bits_high&1048576)) return 1;
//smer (0,-1)
if (!(bits_high&1024)) return 1;
//smer (0,1)
if (!(bits_high&4096)) return 1;
//smer (-1,-1)
if (!(bits_high&4)) return 1;
//smer (-1,0)
if (!(bits_high&8)) return 1;
//smer (-1,1)
if (!(bits_high&16)) return 1;
return 0;
}
int Parita_32(unsigned int bits_low,unsigned int bits_high)//6 5
{
//smer (1,1)
if (!(bits_high&2097152)) return 1;
//smer (1,0)
if (!(bits_high&1048576)) return 1;
//smer (1,-1)
if (!(bits_high&524288)) return 1;
//smer (0,1)
if (!(bits_high&8192)) return 1;
//smer (0,-1)
if (!(bits_high&2048)) return 1;
//smer (-1,1)
if (!(bits_high&32)) return 1;
//smer (-1,0)
if (!(bits_high&16)) return 1;
//smer (-1,-1)
if (!(bits_high&8)) return 1;
return 0;
}
int Parita_33(unsigned int bits_low,unsigned int bits_high)//2 4
{
//smer (-1,-1)
if (!(bits_low&4)) return 1;
//smer (-1,0)
if (!(bits_low&8)) return 1;
//smer (-1,1)
if (!(bits_low&16)) return 1;
//smer (0,-1)
if (!(bits_low&1024)) return 1;
//smer (0,1)
if (!(bits_low&4096)) return 1;
//smer (1,-1)
if (!(bits_low&262144)) return 1;
//smer (1,0)
if (!(bits_low&524288)) return 1;
//smer (1,1)
if (!(bits_low&1048576)) return 1;
return 0;
}
int Parita_34(unsigned int bits_low,unsigned int bits_high)//2 5
{
//smer (-1,1)
if (!(bits_low&32)) return 1;
//smer (-1,0)
if (!(bits_low&16)) return 1;
//smer (-1,-1)
if (!(bits_low&8)) return 1;
//smer (0,1)
if (!(bits_low&8192)) return 1;
//smer (0,-1)
if (!(bits_low&2048)) return 1;
//smer (1,1)
if (!(bits_low&2097152)) return 1;
//smer (1,0)
if (!(bits_low&1048576)) return 1;
//smer (1,-1)
if (!(bits_low&524288)) return 1;
return 0;
}
int Parita_35(unsigned int bits_low,unsigned int bits_high)//4 2
{
//smer (-1,-1)
if (!(bits_low&65536)) return 1;
//smer (-1,0)
if (!(bits_low&131072)) return 1;
//smer (-1,1)
if (!(bits_low&262144)) return 1;
//smer (0,-1)
if (!(bits_low&16777216)) return 1;
//smer (0,1)
if (!(bits_low&67108864)) return 1;
//smer (1,-1)
if (!(bits_high&1)) return 1;
//smer (1,0)
if (!(bits_high&2)) return 1;
//smer (1,1)
if (!(bits_high&4)) return 1;
return 0;
}
int Parita_36(unsigned int bits_low,unsigned int bits_high)//4 7
{
//smer (-1,1)
if (!(bits_low&8388608)) return 1;
//smer (-1,0)
if (!(bits_low&4194304)) return 1;
//smer (-1,-1)
if (!(bits_low&2097152)) return 1;
//smer (0,1)
if (!(bits_low&-2147483648)) return 1;
//smer (0,-1)
if (!(bits_low&536870912)) return 1;
//smer (1,1)
if (!(bits_high&128)) return 1;
//smer (1,0)
if (!(bits_high&64)) return 1;
//smer (1,-1)
if (!(bits_high&32)) return 1;
return 0;
}
int Parita_37(unsigned int bits_low,unsigned int bits_high)//5 2
{
//smer (1,-1)
if (!(bits_high&256)) return 1;
//smer (1,0)
if (!(bits_high&512)) return 1;
//smer (1,1)
if (!(bits_high&1024)) return 1;
//smer (0,-1)
if (!(bits_high&1)) return 1;
//smer (0,1)
if (!(bits_high&4)) return 1;
//smer (-1,-1)
if (!(bits_low&16777216)) return 1;
//smer (-1,0)
if (!(bits_low&33554432)) return 1;
//smer (-1,1)
if (!(bits_low&67108864)) return 1;
return 0;
}
int Parita_38(unsigned int bits_low,unsigned int bits_high)//5 7
{
//smer (1,1)
if (!(bits_high&32768)) return 1;
//smer (1,0)
if (!(bits_high&16384)) return 1;
//smer (1,-1)
if (!(bits_high&8192)) return 1;
//smer (0,1)
if (!(bits_high&128)) return 1;
//smer (0,-1)
if (!(bits_high&32)) return 1;
//smer (-1,1)
if (!(bits_low&-2147483648)) return 1;
//smer (-1,0)
if (!(bits_low&1073741824)) return 1;
//smer (-1,-1)
if (!(bits_low&536870912)) return 1;
return 0;
}
int Parita_39(unsigned int bits_low,unsigned int bits_high)//7 4
{
//smer (1,-1)
if (!(bits_high&67108864)) return 1;
//smer (1,0)
if (!(bits_high&134217728)) return 1;
//smer (1,1)
if (!(bits_high&268435456)) return 1;
//smer (0,-1)
if (!(bits_high&262144)) return 1;
//smer (0,1)
if (!(bits_high&1048576)) return 1;
//smer (-1,-1)
if (!(bits_high&1024)) return 1;
//smer (-1,0)
if (!(bits_high&2048)) return 1;
//smer (-1,1)
if (!(bits_high&4096)) return 1;
return 0;
}
int Parita_40(unsigned int bits_low,unsigned int bits_high)//7 5
{
//smer (1,1)
if (!(bits_high&536870912)) return 1;
//smer (1,0)
if (!(bits_high&268435456)) return 1;
//smer (1,-1)
if (!(bits_high&134217728)) return 1;
//smer (0,1)
if (!(bits_high&2097152)) return 1;
//smer (0,-1)
if (!(bits_high&524288)) return 1;
//smer (-1,1)
if (!(bits_high&8192)) return 1;
//smer (-1,0)
if (!(bits_high&4096)) return 1;
//smer (-1,-1)
if (!(bits_high&2048)) return 1;
return 0;
}
int Parita_41(unsigned int bits_low,unsigned int bits_high)//2 3
{
//smer (-1,-1)
if (!(bits_low&2)) return 1;
//smer (-1,0)
if (!(bits_low&4)) return 1;
//smer (-1,1)
if (!(bits_low&8)) return 1;
//smer (0,-1)
if (!(bits_low&512)) return 1;
//smer (0,1)
if (!(bits_low&2048)) return 1;
//smer (1,-1)
if (!(bits_low&131072)) return 1;
//smer (1,0)
if (!(bits_low&262144)) return 1;
//smer (1,1)
if (!(bits_low&524288)) return 1;
return 0;
}
int Parita_42(unsigned int bits_low,unsigned int bits_high)//2 6
{
//smer (-1,1)
if (!(bits_low&64)) return 1;
//smer (-1,0)
if (!(bits_low&32)) return 1;
//smer (-1,-1)
if (!(bits_low&16)) return 1;
//smer (0,1)
if (!(bits_low&16384)) return 1;
//smer (0,-1)
if (!(bits_low&4096)) return 1;
//smer (1,1)
if (!(bits_low&4194304)) return 1;
//smer (1,0)
if (!(bits_low&2097152)) return 1;
//smer (1,-1)
if (!(bits_low&1048576)) return 1;
return 0;
}
int Parita_43(unsigned int bits_low,unsigned int bits_high)//3 2
{
//smer (-1,-1)
if (!(bits_low&256)) return 1;
//smer (-1,0)
if (!(bits_low&512)) return 1;
//smer (-1,1)
if (!(bits_low&1024)) return 1;
//smer (0,-1)
if (!(bits_low&65536)) return 1;
//smer (0,1)
if (!(bits_low&262144)) return 1;
//smer (1,-1)
if (!(bits_low&16777216)) return 1;
//smer (1,0)
if (!(bits_low&33554432)) return 1;
//smer (1,1)
if (!(bits_low&67108864)) return 1;
return 0;
}
int Parita_44(unsigned int bits_low,unsigned int bits_high)//3 7
{
//smer (-1,1)
if (!(bits_low&32768)) return 1;
//smer (-1,0)
if (!(bits_low&16384)) return 1;
//smer (-1,-1)
if (!(bits_low&8192)) return 1;
//smer (0,1)
if (!(bits_low&8388608)) return 1;
//smer (0,-1)
if (!(bits_low&2097152)) return 1;
//smer (1,1)
if (!(bits_low&-2147483648)) return 1;
//smer (1,0)
if (!(bits_low&1073741824)) return 1;
//smer (1,-1)
if (!(bits_low&536870912)) return 1;
return 0;
}
int Parita_45(unsigned int bits_low,unsigned int bits_high)//6 2
{
//smer (1,-1)
if (!(bits_high&65536)) return 1;
//smer (1,0)
if (!(bits_high&131072)) return 1;
//smer (1,1)
if (!(bits_high&262144)) return 1;
//smer (0,-1)
if (!(bits_high&256)) return 1;
//smer (0,1)
if (!(bits_high&1024)) return 1;
//smer (-1,-1)
if (!(bits_high&1)) return 1;
//smer (-1,0)
if (!(bits_high&2)) return 1;
//smer (-1,1)
if (!(bits_high&4)) return 1;
return 0;
}
int Parita_46(unsigned int bits_low,unsigned int bits_high)//6 7
{
//smer (1,1)
if (!(bits_high&8388608)) return 1;
//smer (1,0)
if (!(bits_high&4194304)) return 1;
//smer (1,-1)
if (!(bits_high&2097152)) return 1;
//smer (0,1)
if (!(bits_high&32768)) return 1;
//smer (0,-1)
if (!(bits_high&8192)) return 1;
//smer (-1,1)
if (!(bits_high&128)) return 1;
//smer (-1,0)
if (!(bits_high&64)) return 1;
//smer (-1,-1)
if (!(bits_high&32)) return 1;
return 0;
}
int Parita_47(unsigned int bits_low,unsigned int bits_high)//7 3
{
//smer (1,-1)
if (!(bits_high&33554432)) return 1;
//smer (1,0)
if (!(bits_high&67108864)) return 1;
//smer (1,1)
if (!(bits_high&134217728)) return 1;
//smer (0,-1)
if (!(bits_high&131072)) return 1;
//smer (0,1)
if (!(bits_high&524288)) return 1;
//smer (-1,-1)
if (!(bits_high&512)) return 1;
//smer (-1,0)
if (!(bits_high&1024)) return 1;
//smer (-1,1)
if (!(bits_high&2048)) return 1;
return 0;
}
int Parita_48(unsigned int bits_low,unsigned int bits_high)//7 6
{
//smer (1,1)
if (!(bits_high&1073741824)) return 1;
//smer (1,0)
if (!(bits_high&536870912)) return 1;
//smer (1,-1)
if (!(bits_high&268435456)) return 1;
//smer (0,1)
if (!(bits_high&4194304)) return 1;
//smer (0,-1)
if (!(bits_high&1048576)) return 1;
//smer (-1,1)
if (!(bits_high&16384)) return 1;
//smer (-1,0)
if (!(bits_high&8192)) return 1;
//smer (-1,-1)
if (!(bits_high&4096)) return 1;
return 0;
}
int Parita_49(unsigned int bits_low,unsigned int bits_high)//1 2
{
//smer (0,-1)
if (!(bits_low&1)) return 1;
//smer (0,1)
if (!(bits_low&4)) return 1;
//smer (1,-1)
if (!(bits_low&256)) return 1;
//smer (1,0)
if (!(bits_low&512)) return 1;
//smer (1,1)
if (!(bits_low&1024)) return 1;
return 0;
}
int Parita_50(unsigned int bits_low,unsigned int bits_high)//1 7
{
//smer (0,1)
if (!(bits_low&128)) return 1;
//smer (0,-1)
if (!(bits_low&32)) return 1;
//smer (1,1)
if (!(bits_low&32768)) return 1;
//smer (1,0)
if (!(bits_low&16384)) return 1;
//smer (1,-1)
if (!(bits_low&8192)) return 1;
return 0;
}
int Parita_51(unsigned int bits_low,unsigned int bits_high)//2 1
{
//smer (-1,0)
if (!(bits_low&1)) return 1;
//smer (-1,1)
if (!(bits_low&2)) return 1;
//smer (0,1)
if (!(bits_low&512)) return 1;
//smer (1,0)
if (!(bits_low&65536)) return 1;
//smer (1,1)
if (!(bits_low&131072)) return 1;
return 0;
}
int Parita_52(unsigned int bits_low,unsigned int bits_high)//2 8
{
//smer (-1,0)
if (!(bits_low&128)) return 1;
//smer (-1,-1)
if (!(bits_low&64)) return 1;
//smer (0,-1)
if (!(bits_low&16384)) return 1;
//smer (1,0)
if (!(bits_low&8388608)) return 1;
//smer (1,-1)
if (!(bits_low&4194304)) return 1;
return 0;
}
int Parita_53(unsigned int bits_low,unsigned int bits_high)//7 1
{
//smer (1,0)
if (!(bits_high&16777216)) return 1;
//smer (1,1)
if (!(bits_high&33554432)) return 1;
//smer (0,1)
if (!(bits_high&131072)) return 1;
//smer (-1,0)
if (!(bits_high&256)) return 1;
//smer (-1,1)
if (!(bits_high&512)) return 1;
return 0;
}
int Parita_54(unsigned int bits_low,unsigned int bits_high)//7 8
{
//smer (1,0)
if (!(bits_high&-2147483648)) return 1;
//smer (1,-1)
if (!(bits_high&1073741824)) return 1;
//smer (0,-1)
if (!(bits_high&4194304)) return 1;
//smer (-1,0)
if (!(bits_high&32768)) return 1;
//smer (-1,-1)
if (!(bits_high&16384)) return 1;
return 0;
}
int Parita_55(unsigned int bits_low,unsigned int bits_high)//8 2
{
//smer (0,-1)
if (!(bits_high&16777216)) return 1;
//smer (0,1)
if (!(bits_high&67108864)) return 1;
//smer (-1,-1)
if (!(bits_high&65536)) return 1;
//smer (-1,0)
if (!(bits_high&131072)) return 1;
//smer (-1,1)
if (!(bits_high&262144)) return 1;
return 0;
}
int Parita_56(unsigned int bits_low,unsigned int bits_high)//8 7
{
//smer (0,1)
if (!(bits_high&-2147483648)) return 1;
//smer (0,-1)
if (!(bits_high&536870912)) return 1;
//smer (-1,1)
if (!(bits_high&8388608)) return 1;
//smer (-1,0)
if (!(bits_high&4194304)) return 1;
//smer (-1,-1)
if (!(bits_high&2097152)) return 1;
return 0;
}
int Parita_57(unsigned int bits_low,unsigned int bits_high)//2 2
{
//smer (-1,-1)
if (!(bits_low&1)) return 1;
//smer (-1,0)
if (!(bits_low&2)) return 1;
//smer (-1,1)
if (!(bits_low&4)) return 1;
//smer (0,-1)
if (!(bits_low&256)) return 1;
//smer (0,1)
if (!(bits_low&1024)) return 1;
//smer (1,-1)
if (!(bits_low&65536)) return 1;
//smer (1,0)
if (!(bits_low&131072)) return 1;
//smer (1,1)
if (!(bits_low&262144)) return 1;
return 0;
}
int Parita_58(unsigned int bits_low,unsigned int bits_high)//2 7
{
//smer (-1,1)
if (!(bits_low&128)) return 1;
//smer (-1,0)
if (!(bits_low&64)) return 1;
//smer (-1,-1)
if (!(bits_low&32)) return 1;
//smer (0,1)
if (!(bits_low&32768)) return 1;
//smer (0,-1)
if (!(bits_low&8192)) return 1;
//smer (1,1)
if (!(bits_low&8388608)) return 1;
//smer (1,0)
if (!(bits_low&4194304)) return 1;
//smer (1,-1)
if (!(bits_low&2097152)) return 1;
return 0;
}
int Parita_59(unsigned int bits_low,unsigned int bits_high)//7 2
{
//smer (1,-1)
if (!(bits_high&16777216)) return 1;
//smer (1,0)
if (!(bits_high&33554432)) return 1;
//smer (1,1)
if (!(bits_high&67108864)) return 1;
//smer (0,-1)
if (!(bits_high&65536)) return 1;
//smer (0,1)
if (!(bits_high&262144)) return 1;
//smer (-1,-1)
if (!(bits_high&256)) return 1;
//smer (-1,0)
if (!(bits_high&512)) return 1;
//smer (-1,1)
if (!(bits_high&1024)) return 1;
return 0;
}
int Parita_60(unsigned int bits_low,unsigned int bits_high)//7 7
{
//smer (1,1)
if (!(bits_high&-2147483648)) return 1;
//smer (1,0)
if (!(bits_high&1073741824)) return 1;
//smer (1,-1)
if (!(bits_high&536870912)) return 1;
//smer (0,1)
if (!(bits_high&8388608)) return 1;
//smer (0,-1)
if (!(bits_high&2097152)) return 1;
//smer (-1,1)
if (!(bits_high&32768)) return 1;
//smer (-1,0)
if (!(bits_high&16384)) return 1;
//smer (-1,-1)
if (!(bits_high&8192)) return 1;
return 0;
}
int Parita_61(unsigned int bits_low,unsigned int bits_high)//4 4
{
//smer (-1,-1)
if (!(bits_low&262144)) return 1;
//smer (-1,0)
if (!(bits_low&524288)) return 1;
//smer (-1,1)
if (!(bits_low&1048576)) return 1;
//smer (0,-1)
if (!(bits_low&67108864)) return 1;
//smer (0,1)
if (!(bits_low&268435456)) return 1;
//smer (1,-1)
if (!(bits_high&4)) return 1;
//smer (1,0)
if (!(bits_high&8)) return 1;
//smer (1,1)
if (!(bits_high&16)) return 1;
return 0;
}
int Parita_62(unsigned int bits_low,unsigned int bits_high)//4 5
{
//smer (-1,1)
if (!(bits_low&2097152)) return 1;
//smer (-1,0)
if (!(bits_low&1048576)) return 1;
//smer (-1,-1)
if (!(bits_low&524288)) return 1;
//smer (0,1)
if (!(bits_low&536870912)) return 1;
//smer (0,-1)
if (!(bits_low&134217728)) return 1;
//smer (1,1)
if (!(bits_high&32)) return 1;
//smer (1,0)
if (!(bits_high&16)) return 1;
//smer (1,-1)
if (!(bits_high&8)) return 1;
return 0;
}
int Parita_63(unsigned int bits_low,unsigned int bits_high)//5 4
{
//smer (1,-1)
if (!(bits_high&1024)) return 1;
//smer (1,0)
if (!(bits_high&2048)) return 1;
//smer (1,1)
if (!(bits_high&4096)) return 1;
//smer (0,-1)
if (!(bits_high&4)) return 1;
//smer (0,1)
if (!(bits_high&16)) return 1;
//smer (-1,-1)
if (!(bits_low&67108864)) return 1;
//smer (-1,0)
if (!(bits_low&134217728)) return 1;
//smer (-1,1)
if (!(bits_low&268435456)) return 1;
return 0;
}
int Parita_64(unsigned int bits_low,unsigned int bits_high)//5 5
{
//smer (1,1)
if (!(bits_high&8192)) return 1;
//smer (1,0)
if (!(bits_high&4096)) return 1;
//smer (1,-1)
if (!(bits_high&2048)) return 1;
//smer (0,1)
if (!(bits_high&32)) return 1;
//smer (0,-1)
if (!(bits_high&8)) return 1;
//smer (-1,1)
if (!(bits_low&536870912)) return 1;
//smer (-1,0)
if (!(bits_low&268435456)) return 1;
//smer (-1,-1)
if (!(bits_low&134217728)) return 1;
return 0;
}
int (*Parita_Pole[65])(unsigned int,unsigned int)={NULL
,Parita_1
,Parita_2
,Parita_3
,Parita_4
,Parita_5
,Parita_6
,Parita_7
,Parita_8
,Parita_9
,Parita_10
,Parita_11
,Parita_12
,Parita_13
,Parita_14
,Parita_15
,Parita_16
,Parita_17
,Parita_18
,Parita_19
,Parita_20
,Parita_21
,Parita_22
,Parita_23
,Parita_24
,Parita_25
,Parita_26
,Parita_27
,Parita_28
,Parita_29
,Parita_30
,Parita_31
,Parita_32
,Parita_33
,Parita_34
,Parita_35
,Parita_36
,Parita_37
,Parita_38
,Parita_39
,Parita_40
,Parita_41
,Parita_42
,Parita_43
,Parita_44
,Parita_45
,Parita_46
,Parita_47
,Parita_48
,Parita_49
,Parita_50
,Parita_51
,Parita_52
,Parita_53
,Parita_54
,Parita_55
,Parita_56
,Parita_57
,Parita_58
,Parita_59
,Parita_60
,Parita_61
,Parita_62
,Parita_63
,Parita_64
};
